/*
 * Paints one value of the quick-change overlay and enlarges it under the mouse. The widget
 * positions and sizes itself: ApplyHover sets the font first, then sets the geometry from the
 * stored resting point and the text's size in that font. A completed left click emits the value.
 */
#include "KSWCalendarQuickLabel.h"

#include "KSWCalendarAccessible.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QFont LabelFont(bool hover)
{
  // Hovered labels use 12 point bold; the others use 10 point regular.
  QFont f(QStringLiteral("Arial"), hover ? 12 : 10);
  f.setBold(hover);
  return f;
}
}  // namespace

TCalendarQuickLabel::TCalendarQuickLabel(int value, const QString &text, const QPoint &pos, QWidget *parent)
    : QWidget(parent), FValue(value), FText(text), FPos(pos), FTextColor(0x003567), FBackColor(0xF4F4F2),
      FNowColor(0xD7EBE2)
{
  InstallCalendarAccessibility();
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // Sets the initial font and geometry, so the pos passed to the constructor takes effect here.
  ApplyHover(false);
}

QSize TCalendarQuickLabel::sizeHint() const
{
  const QFontMetrics fm(font());
  // Measured in the current font, so the size changes with the hover state.
  return QSize(fm.horizontalAdvance(FText), fm.height());
}

void TCalendarQuickLabel::SetColors(const QColor &textColor, const QColor &backColor, const QColor &nowColor,
                                    bool isNow)
{
  FTextColor = textColor;
  FBackColor = backColor;
  FNowColor = nowColor;
  FIsNow = isNow;
  update();
}

void TCalendarQuickLabel::ApplyHover(bool over)
{
  FMouseOver = over;
  // The label under the mouse grows and steps a little to the left.
  setFont(LabelFont(over));
  // The font must be set before this line because sizeHint measures with it; FPos itself never
  // changes, so leaving returns the label exactly to its resting place.
  setGeometry(QRect(FPos - QPoint(over ? 3 : 0, 0), sizeHint()));
  update();
}

void TCalendarQuickLabel::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  // The now background replaces the normal one for the label marked as the current value.
  p.fillRect(rect(), FIsNow ? FNowColor : FBackColor);
  p.setPen(FTextColor);
  p.setFont(font());
  p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, FText);
}

void TCalendarQuickLabel::enterEvent(QEnterEvent *event)
{
  ApplyHover(true);
  QWidget::enterEvent(event);
}

void TCalendarQuickLabel::leaveEvent(QEvent *event)
{
  ApplyHover(false);
  QWidget::leaveEvent(event);
}

void TCalendarQuickLabel::mousePressEvent(QMouseEvent *event)
{
  FPressed = event->button() == Qt::LeftButton;
}

void TCalendarQuickLabel::mouseReleaseEvent(QMouseEvent *event)
{
  const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  if (click)
    emit Clicked(FValue);
}
