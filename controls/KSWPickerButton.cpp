/*
 * Paints a small button with two gradient halves, a frame, and either three dots, a down arrow or
 * a text caption, in a rounded standard look or a square flat look. Hover and press states in
 * FEnter and FDown pick the colours through Look. Clicked is emitted only when a left press is
 * also released inside; just before it, FFocusControl may be given focus. The button never takes
 * focus itself.
 */
#include "KSWPickerButton.h"

#include "KSWCalendarAccessible.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

struct TButtonLook {
  QColor Upper1, Upper2, Lower1, Lower2, Frame;
};

// A button counts as pressed only while it is held and the mouse is inside it. Flat looks use one
// colour for all four stops, so they show no gradient.
TButtonLook Look(TPickerEditStyle style, bool enter, bool down)
{
  const bool pressed = down && enter;
  if (style == pesFlat) {
    if (pressed)
      return {0xCCE4F7, 0xCCE4F7, 0xCCE4F7, 0xCCE4F7, 0x005499};
    if (enter)
      return {0xE5F1FB, 0xE5F1FB, 0xE5F1FB, 0xE5F1FB, 0x0078D7};
    return {0xECECEC, 0xECECEC, 0xECECEC, 0xECECEC, 0xACACAC};
  }
  if (pressed)
    return {0xBFC7CE, 0x8F9CA9, 0xA2AEB9, 0xBDC6CD, 0x7C8A96};
  if (enter)
    return {0xEBECEE, 0xD5DADD, 0xC0C7CF, 0xDADFE2, 0x959796};
  return {0xF0F2F4, 0xE7EAED, 0xDADEE2, 0xC8CFD5, 0x9AA7B2};
}

constexpr qreal CornerRadius = 4;

}  // namespace

TKSWPickerButton::TKSWPickerButton(QWidget *parent) : QWidget(parent)
{
  InstallCalendarAccessibility();
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setFont(QFont(QStringLiteral("Arial"), 10));
  resize(16, 16);
}

void TKSWPickerButton::SetCaption(const QString &caption)
{
  FCaption = caption;
  update();
}

void TKSWPickerButton::SetSymbol(TPickerSymbol symbol)
{
  FSymbol = symbol;
  update();
}

void TKSWPickerButton::SetButtonStyle(TPickerEditStyle style)
{
  FButtonStyle = style;
  ApplyShape();
  update();
}

void TKSWPickerButton::ApplyShape()
{
  // The standard look has rounded corners, also as the window's shape.
  if (FButtonStyle == pesStandard) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), CornerRadius, CornerRadius);
    // The mask is built from the rounded path's polygon, so the cut corners neither draw nor take
    // clicks. It depends on rect(), which is why resizeEvent builds it again.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
  } else {
    clearMask();
  }
}

void TKSWPickerButton::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const int w = width();
  const int h = height();
  // A disabled button keeps its resting look under the mouse.
  const bool hot = FEnter && isEnabled();
  const bool down = FDown && isEnabled();
  const TButtonLook look = Look(FButtonStyle, hot, down);
  // For an odd height the split moves one pixel down while pressed. Example: with h = 17 the upper
  // half is 8 pixels at rest and 9 pressed; with an even height nothing moves.
  const int upperHeight = (down && hot) ? h - h / 2 : h / 2;

  QLinearGradient upper(0, 0, 0, upperHeight);
  upper.setColorAt(0, look.Upper1);
  upper.setColorAt(1, look.Upper2);
  QLinearGradient lower(0, upperHeight, 0, h);
  lower.setColorAt(0, look.Lower1);
  lower.setColorAt(1, look.Lower2);
  p.fillRect(QRect(0, 0, w, upperHeight), upper);
  p.fillRect(QRect(0, upperHeight, w, h - upperHeight), lower);

  if (FButtonStyle == pesStandard) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(look.Frame);
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel antialiased line on pixel centres, so it stays
    // sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), CornerRadius, CornerRadius);
    p.setRenderHint(QPainter::Antialiasing, false);
  } else {
    p.setPen(look.Frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
  }

  const int cx = w / 2;
  const int cy = h / 2;
  switch (FSymbol) {
  case psyPoints:
    // Three 2-by-2 dots below the centre. Example: at width 16, cx = 8, so the dots start at x =
    // 3, 7 and 11.
    for (int x : {cx - 5, cx - 1, cx + 3})
      p.fillRect(x, cy + 2, 2, 2, Qt::black);
    break;
  case psyArrow: {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPoint triangle[3] = {QPoint(cx - 4, cy - 2), QPoint(cx + 4, cy - 2), QPoint(cx, cy + 2)};
    p.drawPolygon(triangle, 3);
    break;
  }
  // The caption is drawn only with psyNone; the other symbols ignore it.
  case psyNone:
    p.setFont(font());
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x808080));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
    break;
  }
}

void TKSWPickerButton::resizeEvent(QResizeEvent *event)
{
  QWidget::resizeEvent(event);
  ApplyShape();
}

void TKSWPickerButton::enterEvent(QEnterEvent *event)
{
  FEnter = true;
  update();
  QWidget::enterEvent(event);
}

void TKSWPickerButton::leaveEvent(QEvent *event)
{
  FEnter = false;
  update();
  QWidget::leaveEvent(event);
}

void TKSWPickerButton::mousePressEvent(QMouseEvent *event)
{
  if (event->button() != Qt::LeftButton)
    return;
  FDown = true;
  // Whether the press lands inside decides whether the pressed look shows at once.
  FEnter = rect().contains(event->position().toPoint());
  update();
}

void TKSWPickerButton::mouseMoveEvent(QMouseEvent *event)
{
  // While the button is held, the pressed look follows the mouse in and out.
  const bool inside = rect().contains(event->position().toPoint());
  if (inside != FEnter) {
    FEnter = inside;
    update();
  }
}

void TKSWPickerButton::mouseReleaseEvent(QMouseEvent *event)
{
  if (event->button() != Qt::LeftButton || !FDown)
    return;
  FDown = false;
  // A release outside restores the look and ends without a click.
  const bool click = rect().contains(event->position().toPoint());
  update();
  if (!click)
    return;
  // Focus moves only to a control that can take it, is enabled and does not have it yet, and this
  // happens before Clicked, so handlers already see it focused.
  if (FFocusControl && FFocusControl->focusPolicy() != Qt::NoFocus && FFocusControl->isEnabled() &&
      !FFocusControl->hasFocus())
    FFocusControl->setFocus(Qt::MouseFocusReason);
  emit Clicked();
}

void TKSWPickerButton::changeEvent(QEvent *event)
{
  // The look depends on isEnabled, so the button is repainted when that changes.
  if (event->type() == QEvent::EnabledChange)
    update();
  QWidget::changeEvent(event);
}
