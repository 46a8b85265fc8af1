/*
 * Shows today's date as a centred link caption and emits Clicked on a completed left click; hover
 * underlines the caption and switches it to the selection colour. The owner sets the date and
 * colours and sizes the widget, since nothing here sets its geometry.
 */
#include "KSWCalendarTodayLink.h"

#include "KSWCalendarAccessible.h"
#include "KSWCalendarLayout.h"

#include <QMouseEvent>
#include <QPainter>

TCalendarTodayLink::TCalendarTodayLink(QWidget *parent)
    : QWidget(parent), FBackColor(0xF4F4F2), FLinkColor(0x4A7296), FLinkSelColor(0x3C607C)
{
  InstallCalendarAccessibility();
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(QStringLiteral("Zum aktuellen Datum wechseln"));
  setFont(QFont(QStringLiteral("Arial"), 10));
}

void TCalendarTodayLink::SetDate(const QDate &today)
{
  FDate = today;
  // The caption is rebuilt only here, so a new date needs this call.
  FCaption = CalendarTodayCaption(today);
  update();
}

void TCalendarTodayLink::SetColors(const QColor &backColor, const QColor &linkColor, const QColor &linkSelColor)
{
  FBackColor = backColor;
  FLinkColor = linkColor;
  FLinkSelColor = linkSelColor;
  update();
}

void TCalendarTodayLink::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  p.fillRect(rect(), FBackColor);
  QFont f = font();
  f.setUnderline(FMouseOver);
  p.setFont(f);
  p.setPen(FMouseOver ? FLinkSelColor : FLinkColor);
  p.drawText(rect(), Qt::AlignCenter, FCaption);
}

void TCalendarTodayLink::enterEvent(QEnterEvent *event)
{
  FMouseOver = true;
  update();
  QWidget::enterEvent(event);
}

void TCalendarTodayLink::leaveEvent(QEvent *event)
{
  FMouseOver = false;
  update();
  QWidget::leaveEvent(event);
}

void TCalendarTodayLink::mousePressEvent(QMouseEvent *event)
{
  FPressed = event->button() == Qt::LeftButton;
}

void TCalendarTodayLink::mouseReleaseEvent(QMouseEvent *event)
{
  // Clicked carries no date; a receiver reads it through Date().
  const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  if (click)
    emit Clicked();
}
