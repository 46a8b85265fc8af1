/*
 * Records drawing calls as compact records per page. Each record refers by index to shared tables
 * of fonts, colors and pens, and a repeated style reuses its index. Add calls append to the last
 * page, so a page must exist first. Text boxes are measured once when recorded, and Paint replays
 * one page on any QPainter from the records and tables alone.
 */
#include "KSW_PageDocument.h"

#include "KSW_PageFonts.h"

#include <QPainter>

// Printer dots (1/600 inch) to hundredths of a millimetre; widths below 1 count as 1. Example: 3
// dots give 12.7.
double PenWidthInPageUnits(int width)
{
  return std::max(1, width) * 2540.0 / 600.0;
}

// All tables are cleared together, because records hold indexes into them.
void TPageDocument::Clear()
{
  FPages.clear();
  FFonts.clear();
  FQFonts.clear();
  FFontIndex.clear();
  FColors.clear();
  FPens.clear();
}

int TPageDocument::FontIndex(const TCanvasFont &font)
{
  // Equal keys share one index; FQFonts is kept at the same index as FFonts.
  const QString key = PageFontKey(font) + font.Color.name(QColor::HexArgb);
  const auto it = FFontIndex.constFind(key);
  if (it != FFontIndex.constEnd())
    return it.value();
  FFonts.append(font);
  FQFonts.append(PageFont(font));
  FFontIndex.insert(key, FFonts.size() - 1);
  return FFonts.size() - 1;
}

int TPageDocument::ColorIndex(const QColor &color)
{
  // Linear search using QColor equality.
  const int i = FColors.indexOf(color);
  if (i >= 0)
    return i;
  FColors.append(color);
  return FColors.size() - 1;
}

int TPageDocument::PenIndex(const TCanvasPen &pen)
{
  for (int i = 0; i < FPens.size(); ++i)
    if (FPens.at(i).Width == pen.Width && FPens.at(i).Color == pen.Color && FPens.at(i).Style == pen.Style)
      return i;
  FPens.append(pen);
  return FPens.size() - 1;
}

void TPageDocument::AddFill(const QRect &box, const QColor &color)
{
  TPageRecord r;
  r.What = TPageRecord::Fill;
  r.Style = ColorIndex(color);
  r.Box = box;
  FPages.last().append(r);
}

void TPageDocument::AddLine(const QPoint &from, const QPoint &to, const TCanvasPen &pen)
{
  TPageRecord r;
  r.What = TPageRecord::Line;
  r.Style = PenIndex(pen);
  // The QRect keeps from and to as given, and Paint reads them back through topLeft and
  // bottomRight.
  r.Box = QRect(from, to);
  FPages.last().append(r);
}

void TPageDocument::AddText(const QPoint &topLeft, const QString &text, const TCanvasFont &font, const QColor *background)
{
  TPageRecord r;
  r.What = TPageRecord::Text;
  r.Style = FontIndex(font);
  // -1 marks no background.
  r.Background = background ? ColorIndex(*background) : -1;
  r.Box = QRect(topLeft, QSize(0, 0));
  r.Str = text;
  FPages.last().append(r);
}

void TPageDocument::AddTextBox(const QRect &box, const QString &text, const TCanvasFont &font, TCanvasAlign align)
{
  TPageRecord r;
  r.What = TPageRecord::TextBox;
  r.Style = FontIndex(font);
  r.Align = align;
  r.Box = box;
  r.Str = text;
  // Measured once here, so every replay (screen, printer, PDF) draws without measuring again; a
  // clip costs a save and restore on every device, so only texts that pass the box get one.
  const QFontMetricsF &m = PageFontMetrics(font);
  const QStringList lines = text.split(QLatin1Char('\n'));
  // The last line needs no leading below it. Example: 3 lines at spacing 400 with leading 20 fit a
  // height of 1180, since 1200 is at most 1200.
  bool fits = lines.size() * m.lineSpacing() <= box.height() + m.leading();
  double widest = 0;
  for (const QString &line : lines)
    widest = std::max(widest, m.horizontalAdvance(line));
  r.Clip = !fits || widest > box.width();
  // Multi-line boxes leave Width unset here, and Paint measures each of their lines during replay.
  if (lines.size() == 1)
    r.Width = float(widest);
  FPages.last().append(r);
}

void TPageDocument::Paint(QPainter &painter, int index, double minLineWidth) const
{
  // An index out of range draws nothing.
  if (index < 0 || index >= FPages.size())
    return;
  // setFont is called only when the font index changes between records.
  int currentFont = -1;
  for (const TPageRecord &r : FPages.at(index)) {
    switch (r.What) {
    case TPageRecord::Fill:
      painter.fillRect(r.Box, FColors.at(r.Style));
      break;
    case TPageRecord::Line: {
      const TCanvasPen &p = FPens.at(r.Style);
      // minLineWidth keeps thin lines visible at small scales; FlatCap stops the line at its
      // endpoints.
      QPen pen(p.Color, std::max(PenWidthInPageUnits(p.Width), minLineWidth), p.Style, Qt::FlatCap);
      painter.setPen(pen);
      painter.drawLine(r.Box.topLeft(), r.Box.bottomRight());
      break;
    }
    case TPageRecord::Text:
    case TPageRecord::TextBox: {
      const TCanvasFont &f = FFonts.at(r.Style);
      if (currentFont != r.Style) {
        painter.setFont(FQFonts.at(r.Style));
        currentFont = r.Style;
      }
      painter.setPen(f.Color);
      const QFontMetricsF &m = PageFontMetrics(f);
      if (r.What == TPageRecord::Text) {
        if (r.Background >= 0)
          painter.fillRect(QRectF(r.Box.topLeft(), QSizeF(m.horizontalAdvance(r.Str), m.height())), FColors.at(r.Background));
        // drawText places the baseline, so the ascent is added to the top.
        painter.drawText(QPointF(r.Box.left(), r.Box.top() + m.ascent()), r.Str);
        break;
      }
      if (r.Clip) {
        painter.save();
        // Intersected with any outer clip, which restore brings back.
        painter.setClipRect(r.Box, Qt::IntersectClip);
      }
      if (r.Width >= 0) {
        // Example: box left 1000, width 2000, text width 500 gives x 2500.
        const double x = r.Align == caRight ? r.Box.left() + r.Box.width() - r.Width : r.Box.left();
        painter.drawText(QPointF(x, r.Box.top() + m.ascent()), r.Str);
      } else {
        double y = r.Box.top() + m.ascent();
        for (const QString &line : r.Str.split(QLatin1Char('\n'))) {
          const double x = r.Align == caRight ? r.Box.left() + r.Box.width() - m.horizontalAdvance(line) : r.Box.left();
          painter.drawText(QPointF(x, y), line);
          y += m.lineSpacing();
        }
      }
      if (r.Clip)
        painter.restore();
      break;
    }
    }
  }
}
