#pragma once
// The chart's legend: one line per slice (a colour square, the label, the value right-aligned),
// laid out in as many columns as the room allows. A value is always shown whole: a line whose
// value has no room is left out, and the lines left out are counted in a last line
// ("… und 12 weitere"). A label too long for its column ends in "…".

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

// How the legend fills a given room.
struct TKSWLegendFit {
  int Columns = 0;  // 0: not even the count of the lines left out fits
  int Rows = 0;
  int Shown = 0;  // lines shown in full; the others are counted in the last cell
  int Total = 0;
  qreal ColumnWidth = 0;
  QSizeF Size;
  bool AllShown() const { return Shown == Total; }
};

class TKSWLegendLayout {
public:
  TKSWLegendLayout(const QList<TKSWLegendLine> &lines, const QFont &font);

  bool IsEmpty() const { return FLines.isEmpty(); }
  // All lines in one column, nothing shortened.
  QSizeF NaturalSize() const;
  // The fewest columns that show every line within the room; when they do not fit, as many lines
  // as the room holds.
  TKSWLegendFit Fit(const QSizeF &room) const;
  void Paint(QPainter *painter, const QPointF &topLeft, const TKSWLegendFit &fit) const;

  // The last line of a legend that leaves lines out.
  static QString MoreText(int leftOut);

private:
  qreal ColumnWidth() const;
  qreal ValueRoom() const;

  QList<TKSWLegendLine> FLines;
  QFont FFont;
  qreal FRow = 0;
  qreal FLabel = 0;
  qreal FValue = 0;
  qreal FLeastLabel = 0;
};
