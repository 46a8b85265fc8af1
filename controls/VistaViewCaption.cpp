/*
 * Builds a view caption bar. gsDEFAULT makes the panel use its own colours, and equal start, end
 * and line colours give an even fill; the height is fixed at 24 px.
 */
#include "VistaViewCaption.h"

#include "VistaGradPanel.h"

TVistaGradPanel *CreateViewCaption(QWidget *parent, const QString &caption)
{
  auto *p = new TVistaGradPanel(parent);
  p->SetCaption(caption);
  p->SetGradStyle(gsDEFAULT);
  p->SetStartColor(QColor(0x4A, 0x81, 0xCA));
  p->SetEndColor(QColor(0x4A, 0x81, 0xCA));
  p->SetLineColor(QColor(0x4A, 0x81, 0xCA));
  p->SetGradOrientation(goRightToLeft);
  p->SetOrientation(oLeft);
  p->SetFontColor(Qt::white);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  p->setFont(font);
  p->setFixedHeight(24);
  return p;
}
