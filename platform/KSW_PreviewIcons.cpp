/*
 * Draws the page-view tool bar pictures as vector paths on a 20-unit grid and scales that grid to
 * the requested pixel size. Shared helpers draw the recurring parts: a paper sheet with a folded
 * corner, a double-headed arrow and a magnifier. Every stroke uses round caps and joins, so line
 * ends look the same at any scale.
 */
#include "KSW_PreviewIcons.h"

#include "KSW_DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The design grid; every coordinate below is in these units.
constexpr int Size = 20;
const QColor Blue(0x2E, 0x6D, 0xB4);
const QColor DarkBlue(0x1A, 0x48, 0x7B);
const QColor Pale(0xDF, 0xE9, 0xF5);
const QColor Grey(0x5A, 0x5A, 0x5A);
const QColor Red(0xC0, 0x39, 0x2B);

QPen Stroke(const QColor &color, double width)
{
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded corner and a few lines of text.
void Sheet(QPainter &p, const QRectF &r)
{
  // How far the cut corner reaches along both the top and the right edge.
  const double fold = 3;
  QPainterPath page;
  page.moveTo(r.left(), r.top());
  page.lineTo(r.right() - fold, r.top());
  page.lineTo(r.right(), r.top() + fold);
  page.lineTo(r.right(), r.bottom());
  page.lineTo(r.left(), r.bottom());
  page.closeSubpath();
  p.setPen(Stroke(Blue, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(page);
  p.setPen(Stroke(Grey, 1));
  // Text lines begin 4 units below the top and repeat every 2.5 units while they stay 1.5 above
  // the bottom. The sheet 1.5 to 18.5 high gets lines at 5.5, 8, 10.5, 13 and 15.5.
  for (double y = r.top() + 4; y < r.bottom() - 1.5; y += 2.5)
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// A line with an arrow head at each end.
void DoubleArrow(QPainter &p, const QPointF &a, const QPointF &b)
{
  p.setPen(Stroke(DarkBlue, 1.6));
  p.drawLine(a, b);
  // d is the unit direction from a to b and n is its perpendicular; together they place the head
  // strokes independently of the arrow's angle.
  const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF n(-d.y(), d.x());
  // Each head has two strokes that leave the tip 3 units back along the line and 3 to either side;
  // the end at b uses -d so its head points outward too.
  for (const auto &[tip, dir] : {std::pair{a, d}, std::pair{b, -d}}) {
    p.drawLine(tip, tip + 3 * dir + 3 * n);
    p.drawLine(tip, tip + 3 * dir - 3 * n);
  }
}

void Magnifier(QPainter &p, bool plus)
{
  p.setPen(Stroke(DarkBlue, 2.6));
  // The handle is drawn before the lens, so the filled circle covers its inner end.
  p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
  p.setPen(Stroke(Blue, 1.5));
  p.setBrush(Pale);
  p.drawEllipse(QPointF(8.5, 8.5), 6, 6);
  p.setPen(Stroke(DarkBlue, 1.6));
  p.drawLine(QPointF(5.5, 8.5), QPointF(11.5, 8.5));
  // The horizontal bar alone makes a minus; the vertical bar turns it into a plus.
  if (plus)
    p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 11.5));
}

void PaintIcon(QPainter &p, TPreviewIcon which)
{
  switch (which) {
  case TPreviewIcon::PageWidth:
    Sheet(p, QRectF(5.5, 1.5, 9, 17));
    DoubleArrow(p, QPointF(1.5, 10), QPointF(18.5, 10));
    break;
  case TPreviewIcon::PageHeight:
    Sheet(p, QRectF(3.5, 4.5, 13, 11));
    DoubleArrow(p, QPointF(10, 1.5), QPointF(10, 18.5));
    break;
  case TPreviewIcon::PageWhole: {
    Sheet(p, QRectF(6, 4.5, 8, 11));
    // The window's four corners around the page.
    p.setPen(Stroke(DarkBlue, 1.6));
    const double l = 1.5, t = 1.5, r = 18.5, b = 18.5, k = 4;
    // Each polyline is an L of two 4-unit arms meeting at one corner of the 1.5 to 18.5 frame.
    p.drawPolyline(QPolygonF{{l, t + k}, {l, t}, {l + k, t}});
    p.drawPolyline(QPolygonF{{r - k, t}, {r, t}, {r, t + k}});
    p.drawPolyline(QPolygonF{{r, b - k}, {r, b}, {r - k, b}});
    p.drawPolyline(QPolygonF{{l + k, b}, {l, b}, {l, b - k}});
    break;
  }
  case TPreviewIcon::ZoomOrg: {
    // "1:1" on a pale card.
    p.setPen(Stroke(Blue, 1.2));
    p.setBrush(Pale);
    p.drawRoundedRect(QRectF(1.5, 3.5, 17, 13), 2, 2);
    p.setPen(Stroke(DarkBlue, 1.7));
    // Each "1" is a vertical bar with a short diagonal flag at its top; the two dots between them
    // form the colon.
    for (double x : {6.0, 14.0}) {
      p.drawLine(QPointF(x, 6.5), QPointF(x, 13.5));
      p.drawLine(QPointF(x, 6.5), QPointF(x - 2, 8.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(DarkBlue);
    p.drawEllipse(QPointF(10, 8), 1, 1);
    p.drawEllipse(QPointF(10, 12.5), 1, 1);
    break;
  }
  case TPreviewIcon::ZoomIn:
    Magnifier(p, false);
    break;
  case TPreviewIcon::ZoomOut:
    Magnifier(p, true);
    break;
  case TPreviewIcon::Print:
    p.setPen(Stroke(Blue, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 9, 7));
    p.setBrush(Pale);
    p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 11.5, 9, 7));
    p.setPen(Stroke(Grey, 1));
    p.drawLine(QPointF(7.5, 14.5), QPointF(12.5, 14.5));
    p.drawLine(QPointF(7.5, 16.5), QPointF(12.5, 16.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x9D, 0x48));
    p.drawEllipse(QPointF(15.5, 10), 1, 1);
    break;
  case TPreviewIcon::Save:
    // A disk.
    p.setPen(Stroke(DarkBlue, 1.2));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
    p.setBrush(Pale);
    p.drawRect(QRectF(5.5, 2.5, 9, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(DarkBlue);
    p.drawRect(QRectF(11, 3.5, 2, 3));
    p.setPen(Stroke(DarkBlue, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 11, 7));
    break;
  case TPreviewIcon::Help: {
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    QPainterPath mark;
    mark.moveTo(7.3, 7.8);
    // A 270-degree clockwise arc from the left of the circle makes the hook, and the line below
    // drops to the stem.
    mark.arcTo(QRectF(7.3, 4.8, 5.6, 5.6), 180, -270);
    mark.lineTo(10, 12.2);
    p.setPen(Stroke(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 15), 1.2, 1.2);
    break;
  }
  case TPreviewIcon::Close:
    p.setPen(Stroke(Red, 2.4));
    p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
    break;
  }
}
}  // namespace

QIcon PreviewIcon(TPreviewIcon which, int size)
{
  return DrawnIcon(size, [which, size](QPainter &p) {
    // Scaling maps the 20-unit grid onto the icon; for size 32 every unit becomes 1.6 pixels.
    p.scale(double(size) / Size, double(size) / Size);
    PaintIcon(p, which);
  });
}
