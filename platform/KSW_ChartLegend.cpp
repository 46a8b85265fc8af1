#include "KSW_ChartLegend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
const qreal marker = 10;
const qreal markerGap = 6;
const qreal valueGap = 12;
const qreal columnGap = 20;
const QChar ellipsis(0x2026);
}  // namespace

TKSWLegendLayout::TKSWLegendLayout(const QList<TKSWLegendLine> &lines, const QFont &font) : FLines(lines), FFont(font)
{
  const QFontMetricsF fm(font);
  FRow = std::ceil(fm.height() + 1);
  for (const TKSWLegendLine &l : lines) {
    FLabel = std::max(FLabel, fm.horizontalAdvance(l.Label));
    FValue = std::max(FValue, fm.horizontalAdvance(l.Value));
  }
  // Whole pixels and one to spare: a value drawn a fraction wider than measured must not be cut.
  FLabel = std::ceil(FLabel);
  FValue = FValue > 0 ? std::ceil(FValue) + 1 : 0;
  // A label shortened below a few letters no longer tells the slices apart.
  FLeastLabel = std::min(FLabel, std::ceil(fm.horizontalAdvance(QStringLiteral("Wxyz") + ellipsis)));
}

QString TKSWLegendLayout::MoreText(int leftOut)
{
  return QStringLiteral("%1 und %2 weitere").arg(ellipsis).arg(leftOut);
}

qreal TKSWLegendLayout::ValueRoom() const
{
  return FValue > 0 ? valueGap + FValue : 0;
}

qreal TKSWLegendLayout::ColumnWidth() const
{
  return marker + markerGap + FLabel + ValueRoom();
}

QSizeF TKSWLegendLayout::NaturalSize() const
{
  if (FLines.isEmpty())
    return QSizeF();
  return QSizeF(ColumnWidth(), FLines.size() * FRow);
}

TKSWLegendFit TKSWLegendLayout::Fit(const QSizeF &room) const
{
  TKSWLegendFit fit;
  fit.Total = int(FLines.size());
  const int rowsRoom = FRow > 0 ? int(room.height() / FRow) : 0;
  if (FLines.isEmpty() || rowsRoom < 1 || room.width() <= 0)
    return fit;
  const qreal full = ColumnWidth();
  int columnsRoom = std::max(1, int((room.width() + columnGap) / (full + columnGap)));
  qreal width = full;
  if (full > room.width()) {
    // One column narrower than its longest label: labels are shortened, values stay whole.
    width = room.width();
    columnsRoom = 1;
    if (width < marker + markerGap + FLeastLabel + ValueRoom()) {
      // No line fits with its value; only the count of the lines left out is shown.
      const QFontMetricsF fm(FFont);
      if (fm.horizontalAdvance(ellipsis) > width)
        return fit;
      fit.Columns = 1;
      fit.Rows = 1;
      fit.ColumnWidth = width;
      fit.Size = QSizeF(width, FRow);
      return fit;
    }
  }
  const int n = fit.Total;
  if (n <= rowsRoom * columnsRoom) {
    fit.Columns = (n + rowsRoom - 1) / rowsRoom;
    fit.Rows = (n + fit.Columns - 1) / fit.Columns;
    fit.Shown = n;
  } else {
    fit.Columns = columnsRoom;
    fit.Rows = rowsRoom;
    fit.Shown = rowsRoom * columnsRoom - 1;  // the last cell counts the rest
  }
  fit.ColumnWidth = width;
  fit.Size = QSizeF(fit.Columns * width + (fit.Columns - 1) * columnGap, fit.Rows * FRow);
  return fit;
}

void TKSWLegendLayout::Paint(QPainter *p, const QPointF &topLeft, const TKSWLegendFit &fit) const
{
  if (fit.Columns < 1 || fit.Rows < 1)
    return;
  const QFontMetricsF fm(FFont);
  const qreal labelRoom = fit.ColumnWidth - marker - markerGap - ValueRoom();
  // Every rectangle below is wide enough for its text; nothing is clipped to it.
  const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
  p->save();
  p->setFont(FFont);
  p->setRenderHint(QPainter::Antialiasing, false);
  auto cell = [&](int i) {
    return QRectF(topLeft.x() + (i / fit.Rows) * (fit.ColumnWidth + columnGap), topLeft.y() + (i % fit.Rows) * FRow,
                  fit.ColumnWidth, FRow);
  };
  for (int i = 0; i < fit.Shown; ++i) {
    const TKSWLegendLine &l = FLines.at(i);
    const QRectF row = cell(i);
    const QRectF box(row.left(), std::round(row.center().y() - marker / 2), marker, marker);
    p->fillRect(box, l.Color);
    p->setPen(l.Color.darker(150));
    p->drawRect(box.adjusted(0, 0, -1, -1));
    p->setPen(Qt::black);
    const QRectF text = row.adjusted(marker + markerGap, 0, 0, 0);
    const QString label = fm.elidedText(l.Label, Qt::ElideRight, labelRoom);
    p->drawText(QRectF(text.left(), text.top(), labelRoom, text.height()), Qt::AlignLeft | flags, label);
    p->drawText(text, Qt::AlignRight | flags, l.Value);
  }
  if (fit.Shown < fit.Total) {
    const QRectF row = cell(fit.Shown);
    QString more = MoreText(fit.Total - fit.Shown);
    if (fm.horizontalAdvance(more) > row.width())
      more = QString(ellipsis);
    p->setPen(Qt::black);
    p->drawText(row, Qt::AlignLeft | flags, more);
  }
  p->restore();
}
