#include "KSW_ChartPie.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace {
// How far a pie that is not circled may stretch beyond its natural shape: sideways into a wide
// area (further would draw a flat band rather than a pie), but not upwards, which would undo the tilt.
const qreal maxStretch = 1.2;

struct TSpan {
  qreal Start;  // degrees, counter-clockwise from three o'clock, in [0, 360)
  qreal Sweep;
  QColor Color;
};

qreal Tilt(const TKSWPieLook &look)
{
  if (look.DepthPercent <= 0)
    return 0;
  const int deg = ((360 - look.Elevation) % 360 + 360) % 360;
  return qDegreesToRadians(qreal(std::min(deg, 80)));
}

QPointF OnEllipse(const QRectF &r, qreal deg)
{
  const qreal a = qDegreesToRadians(deg);
  return QPointF(r.center().x() + r.width() / 2 * std::cos(a), r.center().y() - r.height() / 2 * std::sin(a));
}

QList<TSpan> Spans(const QList<TKSWPieSlice> &slices, int rotation)
{
  double total = 0;
  for (const TKSWPieSlice &s : slices)
    if (s.Value > 0)
      total += s.Value;
  QList<TSpan> spans;
  if (total <= 0)
    return spans;
  qreal at = ((rotation % 360) + 360) % 360;
  for (const TKSWPieSlice &s : slices) {
    if (s.Value <= 0)
      continue;
    const qreal sweep = s.Value / total * 360.0;
    spans.append({std::fmod(at, 360.0), sweep, s.Color});
    at += sweep;
  }
  return spans;
}

// The wall of one stretch of rim, from angle a to b (degrees, both within the front half).
QPainterPath WallPath(const QRectF &top, qreal wall, qreal a, qreal b)
{
  const QRectF bottom = top.translated(0, wall);
  QPainterPath p;
  p.moveTo(OnEllipse(top, a));
  p.arcTo(top, a, b - a);
  p.lineTo(OnEllipse(bottom, b));
  p.arcTo(bottom, b, a - b);
  p.closeSubpath();
  return p;
}

// Darker at the sides, lighter towards the front: the rim reads as a curved surface.
QBrush WallBrush(const QRectF &top, const QColor &c)
{
  QLinearGradient g(top.left(), 0, top.right(), 0);
  g.setColorAt(0, c.darker(185));
  g.setColorAt(0.42, c.darker(118));
  g.setColorAt(0.58, c.darker(125));
  g.setColorAt(1, c.darker(200));
  return QBrush(g);
}

// A lighter centre, the slice's own colour over the outer half.
QBrush TopBrush(const QRectF &top, const QColor &c)
{
  QRadialGradient g(QPointF(0, 0), 1);
  g.setColorAt(0, c.lighter(114));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c);
  QBrush b(g);
  b.setTransform(QTransform::fromTranslate(top.center().x(), top.center().y()).scale(top.width() / 2, top.height() / 2));
  return b;
}

void PaintWalls(QPainter *p, const TKSWPieGeometry &geo, const QList<TSpan> &spans)
{
  // Only the front half of the rim (180 to 360 degrees) faces the viewer. The cut faces between
  // slices never show: the slices close up into a whole cylinder.
  for (const TSpan &s : spans) {
    const qreal end = s.Start + s.Sweep;
    for (const qreal front : {180.0, 540.0}) {
      const qreal a = std::max(s.Start, front);
      const qreal b = std::min(end, front + 180.0);
      if (b - a <= 0.01)
        continue;
      p->setBrush(WallBrush(geo.Top, s.Color));
      p->setPen(QPen(s.Color.darker(190), 1));
      p->drawPath(WallPath(geo.Top, geo.WallHeight, a, b));
    }
  }
}

void PaintTop(QPainter *p, const TKSWPieGeometry &geo, const QList<TSpan> &spans)
{
  if (spans.size() == 1) {
    // A whole pie has no radius lines.
    p->setBrush(TopBrush(geo.Top, spans.first().Color));
    p->setPen(QPen(spans.first().Color.darker(140), 1));
    p->drawEllipse(geo.Top);
    return;
  }
  for (const TSpan &s : spans) {
    QPainterPath path(geo.Top.center());
    path.arcTo(geo.Top, s.Start, s.Sweep);
    path.closeSubpath();
    p->setBrush(TopBrush(geo.Top, s.Color));
    p->setPen(QPen(s.Color.darker(140), 1));
    p->drawPath(path);
  }
}

void PaintFrame(QPainter *p, const TKSWPieGeometry &geo, const TKSWPieLook &look)
{
  const qreal w = std::min<qreal>(look.FrameWidth, std::min(geo.Top.width(), geo.Top.height()) / 4);
  if (w <= 0)
    return;
  const QRectF middle = geo.Top.adjusted(w / 2, w / 2, -w / 2, -w / 2);
  p->setBrush(Qt::NoBrush);
  if (look.FrameEmbossed) {
    // Raised edge: lit from the upper left, in shadow towards the lower right. Segments of one
    // transparency each rather than a gradient, which PDF output would draw opaque.
    const int steps = 36;
    for (int i = 0; i < steps; ++i) {
      const qreal start = 360.0 * i / steps;
      const qreal light = std::cos(qDegreesToRadians(start + 180.0 / steps - 135));
      const QColor c = light > 0 ? QColor(255, 255, 255, int(200 * light)) : QColor(0, 0, 0, int(-140 * light));
      QPainterPath arc;
      arc.arcMoveTo(middle, start);
      arc.arcTo(middle, start, 360.0 / steps);
      p->strokePath(arc, QPen(c, w, Qt::SolidLine, Qt::FlatCap));
    }
  } else {
    p->setPen(QPen(QColor(0, 0, 0, 90), w));
    p->drawEllipse(middle);
  }
  p->setPen(QPen(QColor(0, 0, 0, 70), 1));
  p->drawEllipse(geo.Top);
}
}  // namespace

TKSWPieGeometry KSWPieGeometry(const QRectF &area, const TKSWPieLook &look)
{
  TKSWPieGeometry geo;
  // Room for the frame, and some air around a large pie.
  const qreal inset = std::max(0, look.FrameWidth) + 2 + std::min(area.width(), area.height()) * 0.02;
  const QRectF a = area.adjusted(inset, inset, -inset, -inset);
  if (a.width() <= 0 || a.height() <= 0)
    return geo;
  const qreal tilt = Tilt(look);
  const qreal ratio = std::cos(tilt);                                  // top face height per width
  const qreal wall = std::max(0, look.DepthPercent) / 100.0 * std::sin(tilt);  // wall height per width
  const qreal natural = ratio + wall;                                  // whole pie height per width
  qreal width = std::min(a.width(), a.height() / natural);
  qreal height = width * natural;
  if (!look.Circled) {
    width = std::min(a.width(), width * maxStretch);
  }
  const qreal scaleY = height / (width * natural);
  const qreal topHeight = width * ratio * scaleY;
  geo.WallHeight = width * wall * scaleY;
  geo.Top = QRectF(a.center().x() - width / 2, a.center().y() - height / 2, width, topHeight);
  return geo;
}

void KSWPaintPie(QPainter *painter, const QRectF &area, const QList<TKSWPieSlice> &slices, const TKSWPieLook &look)
{
  const QList<TSpan> spans = Spans(slices, look.Rotation);
  const TKSWPieGeometry geo = KSWPieGeometry(area, look);
  if (spans.isEmpty() || geo.Top.isEmpty())
    return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  if (geo.WallHeight > 0.5)
    PaintWalls(painter, geo, spans);
  PaintTop(painter, geo, spans);
  PaintFrame(painter, geo, look);
  painter->restore();
}
