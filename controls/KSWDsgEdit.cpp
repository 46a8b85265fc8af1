/*
 * Draws the flat edit in three layers: the background fill, QLineEdit's own painting of text and
 * cursor, then the one-pixel border over the outer edge. The background lives in the palette's
 * Base role for the active and inactive states, so BackColor reads it back from there. Focus swaps
 * it between the focus colour and white. Length limits go to TKSWEditLimit, and the constructor's
 * SetMaxLength(0) lifts QLineEdit's own cut-off without installing a limit.
 */
#include "KSWDsgEdit.h"

#include "KSWDsgEditLimit.h"

#include <QFocusEvent>
#include <QPainter>

TKSWDsgEdit::TKSWDsgEdit(QWidget *parent) : QLineEdit(parent)
{
  setFrame(false);
  setFont(QFont(QStringLiteral("Arial"), 10));
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  // Room for the border that paintEvent draws on the outer edge.
  setTextMargins(1, 1, 1, 1);
  SetBackColor(Qt::white);
  SetMaxLength(0);
}

int TKSWDsgEdit::MaxLength() const
{
  return TKSWEditLimit::Of(this);
}

void TKSWDsgEdit::SetMaxLength(int length)
{
  TKSWEditLimit::Install(this, length);
}

void TKSWDsgEdit::SetAlignment(TDsgAlign alignment)
{
  FAlignment = alignment;
  // daLeft and any other value fall to Qt::AlignLeft; the text is always centred vertically.
  const Qt::Alignment h = alignment == daCenter ? Qt::AlignHCenter : alignment == daRight ? Qt::AlignRight : Qt::AlignLeft;
  setAlignment(h | Qt::AlignVCenter);
}

void TKSWDsgEdit::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  update();
}

void TKSWDsgEdit::SetFocusColor(const QColor &color)
{
  FFocusColor = color;
  if (hasFocus() && FShowFocusColor)
    SetBackColor(color);
}

void TKSWDsgEdit::SetShowFocusColor(bool on)
{
  FShowFocusColor = on;
  if (hasFocus())
    SetBackColor(on ? FFocusColor : QColor(Qt::white));
}

QColor TKSWDsgEdit::BackColor() const
{
  return palette().color(QPalette::Active, QPalette::Base);
}

void TKSWDsgEdit::SetBackColor(const QColor &color)
{
  QPalette pal = palette();
  pal.setColor(QPalette::Active, QPalette::Base, color);
  pal.setColor(QPalette::Inactive, QPalette::Base, color);
  setPalette(pal);
}

QSize TKSWDsgEdit::sizeHint() const
{
  // As tall as the platform's edits of this font: text height plus a quarter plus the border.
  const QFontMetrics fm(font());
  QSize size = QLineEdit::sizeHint();
  // Example: a 16-pixel font gives at least 16 + 4 + 4 = 24 pixels.
  size.setHeight(std::max(size.height(), fm.height() + fm.height() / 4 + 4));
  return size;
}

QSize TKSWDsgEdit::minimumSizeHint() const
{
  QSize size = QLineEdit::minimumSizeHint();
  // Two pixels more than the text: the top and bottom text margins of one pixel each.
  size.setHeight(std::max(size.height(), QFontMetrics(font()).height() + 2));
  return size;
}

void TKSWDsgEdit::paintEvent(QPaintEvent *event)
{
  {
    // Scoped so that this painter ends before QLineEdit::paintEvent opens its own painter on the
    // same widget.
    QPainter p(this);
    p.fillRect(rect(), isEnabled() ? BackColor() : palette().color(QPalette::Disabled, QPalette::Base));
  }
  QLineEdit::paintEvent(event);
  QPainter p(this);
  p.setPen(FBorderColor);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, width() - 1, height() - 1);
}

void TKSWDsgEdit::focusInEvent(QFocusEvent *event)
{
  if (FShowFocusColor)
    SetBackColor(FFocusColor);
  QLineEdit::focusInEvent(event);
}

void TKSWDsgEdit::focusOutEvent(QFocusEvent *event)
{
  // A pop-up of the edit's own (the date picker's calendar) does not take the focus away.
  if (event->reason() != Qt::PopupFocusReason)
    SetBackColor(Qt::white);
  QLineEdit::focusOutEvent(event);
}
