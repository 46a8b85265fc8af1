#include "KSW_Utils.h"

#include "KSWDsgTypes.h"
#include "Unit_Func_Format.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>

void DrawGradient(QPainter *p, const QRect &r, const QColor &c1, const QColor &c2, Qt::Orientation direction)
{
  if (r.isEmpty())
    return;
  if (c1 == c2) {
    p->fillRect(r, c1);
    return;
  }
  // QRect's right and bottom are inclusive; the gradient has to reach the last pixel.
  const QRectF f(r);
  QLinearGradient g = direction == Qt::Vertical ? QLinearGradient(f.topLeft(), f.bottomLeft())
                                                 : QLinearGradient(f.topLeft(), f.topRight());
  g.setColorAt(0, c1);
  g.setColorAt(1, c2);
  p->fillRect(r, g);
}

void DrawFrame(QPainter *p, const QRect &r, const QColor &color)
{
  if (r.isEmpty())
    return;
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(QPen(color, 1));
  p->setBrush(Qt::NoBrush);
  p->drawRect(r.adjusted(0, 0, -1, -1));
  p->restore();
}

static void DrawTextLine(QPainter *p, const QRect &r, const QString &line, Qt::Alignment horizontal, bool strike)
{
  p->drawText(r, int(horizontal | Qt::AlignTop | Qt::TextSingleLine), line);
  if (!strike || line.isEmpty())
    return;
  const QFontMetrics fm(p->font());
  const int w = qMin(fm.horizontalAdvance(line), r.width());
  int x = r.left();
  if (horizontal & Qt::AlignRight)
    x = r.right() + 1 - w;
  else if (horizontal & Qt::AlignHCenter)
    x = r.left() + (r.width() - w) / 2;
  const int y = r.top() + fm.height() / 2;
  p->drawLine(x, y, x + w - 1, y);
}

void DrawSplitText(QPainter *p, const QRect &r, const QString &text, Qt::Alignment horizontal, bool strike)
{
  const int bar = text.indexOf(QLatin1Char('|'));
  if (bar < 0) {
    DrawTextLine(p, r, text, horizontal, strike);
    return;
  }
  DrawTextLine(p, r, text.left(bar), horizontal, strike);
  QRect second = r;
  second.setTop(r.top() + QFontMetrics(p->font()).height());  // the line height of "W"
  DrawTextLine(p, second, text.mid(bar + 1), horizontal, strike);
}

void PaintWidgetBorder(QWidget *w, const QColor &color)
{
  QPainter p(w);
  DrawFrame(&p, w->rect(), color);
}

Qt::Alignment AlignmentFlags(int dsgAlign)
{
  switch (dsgAlign) {
  case daCenter:
    return Qt::AlignHCenter;
  case daRight:
    return Qt::AlignRight;
  default:
    return Qt::AlignLeft;
  }
}

QString GermanLongDate(const QDate &date)
{
  return ProgramLocale().toString(date, QStringLiteral("dddd, dd. MMMM yyyy"));
}

int IsoWeek(const QDate &date)
{
  return date.weekNumber();
}

QString PlainHint(const QString &text)
{
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}
