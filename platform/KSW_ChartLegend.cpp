#include "KSW_ChartLegend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
const qreal marker = 10;
const qreal markerGap = 6;
const qreal valueGap = 12;
const qreal columnGap = 20;
}  // namespace

TKSWLegendLayout::TKSWLegendLayout(const QList<TKSWLegendLine> &lines, const QFont &font) : FLines(lines), FFont(font)
{
  const QFontMetricsF fm(font);
  FRow = std::ceil(fm.height() + 1);
  for (const TKSWLegendLine &l : lines) {
    FLabel = std::max(FLabel, fm.horizontalAdvance(l.Label));
    FValue = std::max(FValue, fm.horizontalAdvance(l.Value));
  }
}

int TKSWLegendLayout::RowsFor(int columns) const
{
  return (FLines.size() + columns - 1) / std::max(1, columns);
}

qreal TKSWLegendLayout::ColumnWidth() const
{
  return marker + markerGap + FLabel + (FValue > 0 ? valueGap + FValue : 0);
}

QSizeF TKSWLegendLayout::Size(int columns) const
{
  if (FLines.isEmpty())
    return QSizeF();
  columns = std::max(1, columns);
  return QSizeF(columns * ColumnWidth() + (columns - 1) * columnGap, RowsFor(columns) * FRow);
}

int TKSWLegendLayout::ColumnsFor(qreal height) const
{
  const int rows = std::max(1, int(height / std::max<qreal>(1, FRow)));
  return std::clamp(int((FLines.size() + rows - 1) / rows), 1, std::max(1, int(FLines.size())));
}

void TKSWLegendLayout::Paint(QPainter *p, const QRectF &area, int columns) const
{
  columns = std::max(1, columns);
  const int rows = RowsFor(columns);
  // When the area is narrower than the legend, the column keeps its width and the labels are cut.
  const qreal width = std::min(ColumnWidth(), (area.width() - (columns - 1) * columnGap) / columns);
  p->save();
  p->setFont(FFont);
  p->setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < FLines.size(); ++i) {
    const TKSWLegendLine &l = FLines.at(i);
    const QRectF row(area.left() + (i / rows) * (width + columnGap), area.top() + (i % rows) * FRow, width, FRow);
    const QRectF box(row.left(), std::round(row.center().y() - marker / 2), marker, marker);
    p->fillRect(box, l.Color);
    p->setPen(l.Color.darker(150));
    p->drawRect(box.adjusted(0, 0, -1, -1));
    p->setPen(Qt::black);
    const QRectF text = row.adjusted(marker + markerGap, 0, 0, 0);
    const qreal valueWidth = FValue > 0 ? valueGap + FValue : 0;
    p->drawText(text.adjusted(0, 0, -valueWidth, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.Label);
    p->drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, l.Value);
  }
  p->restore();
}
