#pragma once
// The line plot of the chart: Qt Charts lays out and draws the axes and the grid (x: the point
// numbers labelled with the point labels, y: the values); the lines, the rectangle markers and
// the value marks are painted on top, each point in its own colour. Where the x axis skips a
// stretch (a point marked BreakBefore) the lines stop and the axis shows a break.

#include <QFont>
#include <QList>
#include <QRectF>

class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;
class QGraphicsScene;
class QObject;
class QPainter;
class TKSWChart;
class TKSWChartSeries;

// The decimals an axis needs so that lines a step apart get different numbers (0 for whole steps,
// 1 for 0,2, 2 for 0,25); at most 6.
int AxisLabelDecimals(double step);

class TKSWChartLines {
public:
  explicit TKSWChartLines(QObject *owner);
  ~TKSWChartLines();
  TKSWChartLines(const TKSWChartLines &) = delete;
  TKSWChartLines &operator=(const TKSWChartLines &) = delete;

  // Takes the active line series with points; returns whether there is anything to draw.
  bool Rebuild(const TKSWChart *chart, const QList<TKSWChartSeries *> &series);
  // Draws into the area, keeping some room free at its top.
  void Paint(QPainter *painter, const QRectF &area, const QFont &marksFont);

private:
  void PaintSeries(QPainter *p, const QRectF &plot, int n);
  void PaintMarks(QPainter *p, const QRectF &plot, int n, const QFont &font);
  void PaintBreaks(QPainter *p, const QRectF &plot);

  const TKSWChart *FChartOwner = nullptr;
  QList<const TKSWChartSeries *> FLines;
  QGraphicsScene *FScene;
  QChart *FChart;
  QCategoryAxis *FX;
  QValueAxis *FY;
  QList<QLineSeries *> FCarriers;
  QList<bool> FBreaks;  // per x position: the axis skips a stretch before it
  double FLow = 0;
  double FHigh = 1;
};
