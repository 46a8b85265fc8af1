/*
 * Turns a font style choice into a name and a point size, and builds the QFont that the tabs draw
 * with from those two fields.
 */
#include "KSWRibbonFont.h"

#include <QApplication>

TKSWRibbonFont::TKSWRibbonFont()
{
  SetFontStyle(rfsSystem);
}

void TKSWRibbonFont::SetFontStyle(TKSWRibbonFontStyle style)
{
  switch (style) {
  case rfsSystem: {
    const QFont menu = QApplication::font("QMenu");
    Name = menu.family();
    // A menu font sized in pixels reports a point size of -1, so pixels are converted at 96 per
    // inch; for example, 12 px gives 9 pt.
    Size = menu.pointSize() > 0 ? menu.pointSize() : qRound(menu.pixelSize() * 72.0 / 96.0);
    break;
  }
  case rfsStandard:
    Name = QStringLiteral("Tahoma");
    Size = 8;
    break;
  case rfsLarge:
    Name = QStringLiteral("Tahoma");
    Size = 10;
    break;
  case rfsDefault:
    break;
  }
}

QFont TKSWRibbonFont::ToFont(bool bold) const
{
  QFont font;
  // Tahoma's nearest relative on Linux is DejaVu Sans; Arial's is Liberation Sans.
  QStringList families{Name};
  if (Name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
    families << QStringLiteral("DejaVu Sans");
  families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
  font.setFamilies(families);
  // Sizes below 1 are raised to 1, since setPointSize does not accept them.
  font.setPointSize(qMax(1, Size));
  font.setBold(bold);
  return font;
}
