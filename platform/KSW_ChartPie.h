#pragma once
// A pie painted with QPainter: flat, or three-dimensional without perspective (the top face tilted
// into an ellipse, the front half of the rim as a wall shaded darker than each slice), with an
// optional embossed frame along the top face's edge.

#include <QColor>
#include <QList>
#include <QRectF>

class QPainter;

struct TKSWPieSlice {
  double Value = 0;
  QColor Color;
};

struct TKSWPieLook {
  int DepthPercent = 0;  // thickness in percent of the pie's diameter; 0 draws a flat pie
  int Elevation = 315;   // 360 looks straight down on the pie; 315 tilts it by 45 degrees
  int Rotation = 360;    // where the first slice starts, degrees counter-clockwise from three o'clock
  bool Circled = false;  // false lets the pie stretch into the area's proportions (within bounds)
  bool FrameEmbossed = false;
  int FrameWidth = 0;  // 0: no frame
};

// Where the pie lands in an area: the top face's bounding rectangle and the wall height below it.
struct TKSWPieGeometry {
  QRectF Top;
  qreal WallHeight = 0;
  QRectF Bounds() const { return Top.adjusted(0, 0, 0, WallHeight); }
};

TKSWPieGeometry KSWPieGeometry(const QRectF &area, const TKSWPieLook &look);

// Slices of value 0 or below take no room and draw nothing; with nothing above 0 no pie is drawn.
void KSWPaintPie(QPainter *painter, const QRectF &area, const QList<TKSWPieSlice> &slices, const TKSWPieLook &look);
