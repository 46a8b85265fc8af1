/*
 * Stand-alone helpers for the styled controls: gradient fills, one-pixel frames, text split at
 * "|", widget borders, alignment mapping, date formatting and escaped tool tips. None of them
 * keeps state. The painter helpers draw only into the painter they are given.
 */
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
  // An empty rectangle draws nothing. Equal colours give a plain fill without building a gradient.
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
  // With a one-pixel pen and no antialiasing, shrinking by one puts the outline on r's outermost
  // pixels. For example, r = 0,0 10x10 is outlined on pixels 0 through 9.
  p->drawRect(r.adjusted(0, 0, -1, -1));
  p->restore();
}

void DrawSplitText(QPainter *p, const QRect &r, const QString &text, Qt::Alignment align)
{
  const int flags = int(align & Qt::AlignHorizontal_Mask) | Qt::TextSingleLine;
  // Only the first "|" splits the text; any later "|" stays in the second line.
  const int bar = text.indexOf(QLatin1Char('|'));
  if (align & Qt::AlignVCenter) {
    if (bar < 0) {
      p->drawText(r, flags | Qt::AlignVCenter, text);
      return;
    }
    const int h = p->fontMetrics().height();
    // The pair starts one line above the centre, so the first line ends at the centre and the
    // second begins there. Example: a rectangle from y 0 to 39 with 15 px lines has its centre at
    // 19 and draws the lines at 4 and 19.
    const int top = r.center().y() - h;
    p->drawText(QRect(r.left(), top, r.width(), h), flags | Qt::AlignVCenter, text.left(bar));
    p->drawText(QRect(r.left(), top + h, r.width(), h), flags | Qt::AlignVCenter, text.mid(bar + 1));
    return;
  }
  if (bar < 0) {
    p->drawText(r, flags | Qt::AlignTop, text);
    return;
  }
  p->drawText(r, flags | Qt::AlignTop, text.left(bar));
  QRect second = r;
  second.setTop(r.top() + QFontMetrics(p->font()).height());  // the line height of "W"
  p->drawText(second, flags | Qt::AlignTop, text.mid(bar + 1));
}

void PaintWidgetBorder(QWidget *w, const QColor &color)
{
  // The painter opens directly on the widget, so this works only while that widget is being
  // painted.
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
  // Any value other than centre or right gives left alignment.
  default:
    return Qt::AlignLeft;
  }
}

QString GermanLongDate(const QDate &date)
{
  // The format is fixed here; day and month names come from ProgramLocale.
  return ProgramLocale().toString(date, QStringLiteral("dddd, dd. MMMM yyyy"));
}

int IsoWeek(const QDate &date)
{
  // QDate::weekNumber returns the ISO 8601 week.
  return date.weekNumber();
}

QString PlainHint(const QString &text)
{
  // A paragraph of its own that keeps the lines as written: escaped markup would otherwise be wrapped
  // into a narrow tip at every slash.
  if (!Qt::mightBeRichText(text))
    return text;
  return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
