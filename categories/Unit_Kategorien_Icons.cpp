/*
 * Paints the four 16-pixel tool icons through DrawnIcon, each from a lambda that draws with
 * QPainter. Add and delete share the shaded disc and differ only in colour and in the white cross
 * or X on top. Edit and view draw their own paths.
 */
#include "Unit_Kategorien_Icons.h"

#include "KSW_DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
constexpr int Size = 16;

QIcon Draw(const std::function<void(QPainter &)> &paint)
{
  return DrawnIcon(Size, paint);
}

void Disc(QPainter &p, const QColor &color)
{
  // The gradient centre sits up and to the left of the disc's centre (8, 8), so the lighter colour
  // reads as a highlight that fades to the plain colour at radius 10.
  QRadialGradient g(QPointF(6, 5), 10);
  g.setColorAt(0, color.lighter(135));
  g.setColorAt(1, color);
  p.setPen(QPen(color.darker(150), 1));
  p.setBrush(g);
  // The half-pixel offsets put the 1-pixel outline on pixel centres: 1.5 + 13 ends at 14.5, inside
  // the 16-pixel square.
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}
}  // namespace

QIcon KategorienIconAdd()
{
  return Draw([](QPainter &p) {
    Disc(p, QColor(0x3A, 0x9D, 0x48));
    // Flat caps keep each stroke exactly 7 pixels long, from 4.5 to 11.5 around the centre 8.
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
  });
}

QIcon KategorienIconDelete()
{
  return Draw([](QPainter &p) {
    Disc(p, QColor(0xC6, 0x3B, 0x2E));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
  });
}

QIcon KategorienIconEdit()
{
  return Draw([](QPainter &p) {
    // A pencil lying from top right to bottom left.
    QPainterPath body;
    body.moveTo(11.5, 1.5);
    body.lineTo(14.5, 4.5);
    body.lineTo(5.5, 13.5);
    body.lineTo(2.5, 10.5);
    body.closeSubpath();
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x0B), 1));
    p.setBrush(QColor(0xF2, 0xB7, 0x3A));
    p.drawPath(body);
    QPainterPath tip;
    tip.moveTo(2.5, 10.5);
    tip.lineTo(5.5, 13.5);
    tip.lineTo(1.5, 14.5);
    tip.closeSubpath();
    p.setBrush(QColor(0xF5, 0xDE, 0xB3));
    p.drawPath(tip);
    p.setPen(QPen(QColor(0x1E, 0x6F, 0xC8), 1));
    p.drawLine(QPointF(10.5, 2.5), QPointF(13.5, 5.5));
  });
}

QIcon KategorienIconView()
{
  return Draw([](QPainter &p) {
    // A small framed landscape.
    p.setPen(QPen(QColor(0x4B, 0x5E, 0x7C), 1));
    p.setBrush(QColor(0xDC, 0xEA, 0xFF));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    QPainterPath hill;
    hill.moveTo(2, 13);
    hill.lineTo(6, 8);
    hill.lineTo(9, 11);
    hill.lineTo(11, 9);
    hill.lineTo(14, 13);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x9D, 0x48));
    p.drawPath(hill);
    p.setBrush(QColor(0xF2, 0xB7, 0x3A));
    p.drawEllipse(QRectF(10, 4, 3, 3));
  });
}
