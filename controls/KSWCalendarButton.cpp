/*
 * Draws the month calendar's back or forward arrow as a filled triangle and turns a completed left
 * click into the Clicked signal. The mouse handlers set the hover and pressed flags, and
 * paintEvent reads them to pick the colour, so each handler repaints after changing one.
 */
#include "KSWCalendarButton.h"

#include "KSWCalendarAccessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

TCalendarButton::TCalendarButton(TMonthCalendarButtonMode mode, QWidget *parent)
    : QWidget(parent), FMode(mode), FButtonColor(0x435A6A), FButtonSelColor(0x30414D)
{
  InstallCalendarAccessibility();
  resize(20, 20);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(mode == bmCalBack ? QStringLiteral("Einen Monat zurück") : QStringLiteral("Einen Monat vor"));
}

void TCalendarButton::SetColors(const QColor &buttonColor, const QColor &buttonSelColor)
{
  FButtonColor = buttonColor;
  FButtonSelColor = buttonSelColor;
  update();
}

void TCalendarButton::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  // The selection colour shows only while the mouse hovers and the button is not pressed, so
  // pressing falls back to the normal colour.
  const QColor c = (FMouseOver && !FDown) ? FButtonSelColor : FButtonColor;
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  QPolygon triangle;
  if (FMode == bmCalBack)
    triangle << QPoint(12, 4) << QPoint(4, 8) << QPoint(12, 12);
  else
    triangle << QPoint(4, 4) << QPoint(4, 12) << QPoint(12, 8);
  p.drawPolygon(triangle);
}

void TCalendarButton::enterEvent(QEnterEvent *event)
{
  FMouseOver = true;
  update();
  QWidget::enterEvent(event);
}

void TCalendarButton::leaveEvent(QEvent *event)
{
  FMouseOver = false;
  update();
  QWidget::leaveEvent(event);
}

void TCalendarButton::mousePressEvent(QMouseEvent *event)
{
  if (event->button() != Qt::LeftButton)
    return;
  FDown = true;
  update();
}

void TCalendarButton::mouseReleaseEvent(QMouseEvent *event)
{
  // A click needs a left press that started on this arrow and a left release inside it; FDown is
  // cleared on every release, whichever button.
  const bool click = FDown && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FDown = false;
  update();
  if (click)
    emit Clicked();
}
