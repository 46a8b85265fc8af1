#pragma once
// The chart's legend: one line per slice (a colour square, the label, the value right-aligned),
// laid out in as many columns as the height allows.

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

struct TKSWLegendLine {
  QString Label;
  QString Value;
  QColor Color;
};

class TKSWLegendLayout {
public:
  TKSWLegendLayout(const QList<TKSWLegendLine> &lines, const QFont &font);

  bool IsEmpty() const { return FLines.isEmpty(); }
  // Size of the legend in the given number of columns.
  QSizeF Size(int columns) const;
  // Fewest columns that fit the height (at least 1, at most one per line).
  int ColumnsFor(qreal height) const;
  void Paint(QPainter *painter, const QRectF &area, int columns) const;

private:
  int RowsFor(int columns) const;
  qreal ColumnWidth() const;

  QList<TKSWLegendLine> FLines;
  QFont FFont;
  qreal FRow = 0;
  qreal FLabel = 0;
  qreal FValue = 0;
};
