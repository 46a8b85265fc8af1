#include "Unit_Auswertung_Icons.h"

#include "KSW_DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int Size = 16;
const QColor Outline(0x2E, 0x6D, 0xB4);
const QColor Face(0xDF, 0xE9, 0xF5);
const QColor Ink(0x5A, 0x5A, 0x5A);

// A sheet of paper with a folded corner and three lines of text.
void Sheet(QPainter &p, const QRectF &r)
{
  const qreal fold = 3;
  QPainterPath sheet;
  sheet.moveTo(r.left(), r.top());
  sheet.lineTo(r.right() - fold, r.top());
  sheet.lineTo(r.right(), r.top() + fold);
  sheet.lineTo(r.right(), r.bottom());
  sheet.lineTo(r.left(), r.bottom());
  sheet.closeSubpath();
  p.setPen(QPen(Outline, 1));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(Face);
  p.drawPolygon(QPolygonF{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                          QPointF(r.right(), r.top() + fold)});
  p.setPen(QPen(Ink, 1));
  for (int i = 0; i < 3; ++i) {
    const qreal y = r.top() + 4 + 2.5 * i;
    if (y < r.bottom() - 1.5)
      p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - (i == 2 ? 4 : 2), y));
  }
}
}  // namespace

QIcon AuswertungIconDrucken()
{
  return DrawnIcon(Size, [](QPainter &p) {
    // The paper going in at the back.
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    // The printer's body with its light.
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(Face);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0xA6, 0x4C));
    p.drawEllipse(QRectF(11, 7, 2, 2));
    // The printed sheet coming out at the front.
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
    p.drawLine(QPointF(6, 13.5), QPointF(9, 13.5));
  });
}

QIcon AuswertungIconKopieren()
{
  return DrawnIcon(Size, [](QPainter &p) {
    // Two sheets, the copy in front of and below the original.
    Sheet(p, QRectF(1.5, 1.5, 8, 10));
    Sheet(p, QRectF(6.5, 4.5, 8, 10));
  });
}
