/*
 * Paints one day cell from the public state flags and colours that its owner sets, and reports a
 * left click with the cell's day number. Hover is tracked here and only makes the number bold.
 * ClearMouseOver lets the owner drop the hover state when the cell starts to show another day.
 */
#include "KSWCalendarItem.h"

#include "KSWCalendarAccessible.h"

#include <QMouseEvent>
#include <QPainter>

TCalendarItem::TCalendarItem(int day, QWidget *parent)
    : QWidget(parent), FDay(day), FCaption(QString::number(day))
{
  InstallCalendarAccessibility();
  resize(20, 20);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setFont(QFont(QStringLiteral("Arial"), 10));
}

void TCalendarItem::SetCaption(const QString &caption)
{
  FCaption = caption.trimmed();
  update();
}

void TCalendarItem::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  // The chosen date or a multi-selected date wins over a Termin, and a Termin wins over the plain
  // background.
  const QColor back = (IsCalDate || MultiDate) ? DateBackColor : IsTermin ? TerminColor : BackColor;
  p.fillRect(rect(), back);
  if (IsToday) {
    p.setPen(NowFrameColor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 1, width() - 1, height() - 2);
  }
  QFont f = font();
  f.setBold(IsCalDate || MultiDate || FMouseOver);
  p.setFont(f);
  // MultiDate cells get the date background but not the date text colour; their text follows the
  // Sunday and normal rules.
  p.setPen(IsCalDate ? DateTextColor : Sunday ? SundayColor : TextColor);
  // Right-aligned, with a 2-pixel gap at the right edge.
  p.drawText(QRect(0, 0, width() - 2, height()), Qt::AlignRight | Qt::AlignVCenter, FCaption);
  // Drawn last and inside the today frame, so it stays visible over the text and that frame.
  if (Selected) {
    QPen dotted(Qt::black);
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    p.drawRect(1, 2, width() - 3, height() - 4);
  }
}

void TCalendarItem::ClearMouseOver()
{
  if (!FMouseOver)
    return;
  FMouseOver = false;
  update();
}

void TCalendarItem::enterEvent(QEnterEvent *event)
{
  FMouseOver = true;
  update();
  QWidget::enterEvent(event);
}

void TCalendarItem::leaveEvent(QEvent *event)
{
  FMouseOver = false;
  update();
  QWidget::leaveEvent(event);
}

void TCalendarItem::mousePressEvent(QMouseEvent *event)
{
  FPressed = event->button() == Qt::LeftButton;
}

void TCalendarItem::mouseReleaseEvent(QMouseEvent *event)
{
  const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  // Emits the day number given at construction, not FDate.
  if (click)
    emit Clicked(FDay);
}
