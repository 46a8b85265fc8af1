/*
 * Paints the combo box itself: the background colour, the current text for a non-editable box, the
 * arrow in a 17-pixel strip at the right, and a one-pixel border. For an editable box the line
 * edit draws the text. StyleLineEdit gives that edit the background colour, strips its frame and
 * keeps it inside the border and clear of the arrow. This is re-applied on resize, on show and
 * through an event filter. Focus on either the box or its edit turns the background to the focus
 * colour, and losing it to anything but the box's own pop-up turns it white.
 */
#include "KSWDsgComboBox.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>

namespace {
constexpr int ArrowWidth = 17;
}

TKSWDsgComboBox::TKSWDsgComboBox(QWidget *parent) : QComboBox(parent)
{
  setFont(QFont(QStringLiteral("Arial"), 10));
  setFrame(false);
  QPalette pal = palette();
  pal.setColor(QPalette::Text, Qt::black);
  pal.setColor(QPalette::ButtonText, Qt::black);
  setPalette(pal);
  SetBackColor(Qt::white);
}

void TKSWDsgComboBox::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  update();
}

void TKSWDsgComboBox::SetFocusColor(const QColor &color)
{
  FFocusColor = color;
  // ContainsFocus also counts the editable box's line edit, so the new colour shows while the user
  // is typing in it.
  if (ContainsFocus() && FShowFocusColor)
    SetBackColor(color);
}

void TKSWDsgComboBox::SetShowFocusColor(bool on)
{
  FShowFocusColor = on;
  if (ContainsFocus())
    SetBackColor(on ? FFocusColor : QColor(Qt::white));
}

bool TKSWDsgComboBox::ContainsFocus() const
{
  return hasFocus() || (lineEdit() && lineEdit()->hasFocus());
}

void TKSWDsgComboBox::SetBackColor(const QColor &color)
{
  FBackColor = color;
  StyleLineEdit();
  update();
}

void TKSWDsgComboBox::StyleLineEdit()
{
  QLineEdit *edit = lineEdit();
  if (!edit)
    return;
  // The property marks an edit that is already set up, so its frame and filter are changed once,
  // though StyleLineEdit runs on every resize, show and colour change.
  if (!edit->property("kswStyled").toBool()) {
    edit->setProperty("kswStyled", true);
    edit->setFrame(false);
    edit->installEventFilter(this);
  }
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Active, QPalette::Base, FBackColor);
  pal.setColor(QPalette::Inactive, QPalette::Base, FBackColor);
  edit->setPalette(pal);
  // Keep the edit clear of the border and the arrow.
  edit->setGeometry(rect().adjusted(2, 1, -ArrowWidth - 1, -1));
}

QSize TKSWDsgComboBox::sizeHint() const
{
  const QFontMetrics fm(font());
  QSize size = QComboBox::sizeHint();
  // Example: a font 16 pixels high gives a height of at least 16 + 4 + 4 = 24.
  size.setHeight(std::max(size.height(), fm.height() + fm.height() / 4 + 4));
  return size;
}

void TKSWDsgComboBox::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const QRect r = rect();
  // A disabled box shows the palette's disabled window colour instead of FBackColor.
  p.fillRect(r, isEnabled() ? FBackColor : palette().color(QPalette::Disabled, QPalette::Window));

  QStyleOptionComboBox option;
  initStyleOption(&option);
  if (!isEditable()) {
    // The chosen entry's text, as the style draws it, beside the arrow.
    option.rect = r.adjusted(2, 1, -ArrowWidth - 1, -1);
    option.frame = false;
    QRect textRect = option.rect.adjusted(2, 0, 0, 0);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QString text = fontMetrics().elidedText(currentText(), Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = textRect.adjusted(-1, 1, 0, -1);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
  }

  // The drop-down arrow at the right end.
  QStyleOption arrow;
  arrow.initFrom(this);
  // With a box 100 pixels wide, r.right() is 99 and the arrow covers x 82 to 97, one pixel inside
  // the border at top and bottom.
  arrow.rect = QRect(r.right() - ArrowWidth, r.top() + 1, ArrowWidth - 1, r.height() - 2);
  arrow.palette.setColor(QPalette::ButtonText, isEnabled() ? QColor(0x435A6A) : QColor(0xA0A0A0));
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);

  p.setPen(FBorderColor);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, r.width() - 1, r.height() - 1);
}

void TKSWDsgComboBox::resizeEvent(QResizeEvent *event)
{
  QComboBox::resizeEvent(event);
  StyleLineEdit();
}

void TKSWDsgComboBox::showEvent(QShowEvent *event)
{
  QComboBox::showEvent(event);
  StyleLineEdit();
}

void TKSWDsgComboBox::focusInEvent(QFocusEvent *event)
{
  if (FShowFocusColor)
    SetBackColor(FFocusColor);
  QComboBox::focusInEvent(event);
}

void TKSWDsgComboBox::focusOutEvent(QFocusEvent *event)
{
  // The combo box's own drop-down list does not take the focus away.
  if (event->reason() != Qt::PopupFocusReason && !ContainsFocus())
    SetBackColor(Qt::white);
  QComboBox::focusOutEvent(event);
}

bool TKSWDsgComboBox::eventFilter(QObject *watched, QEvent *event)
{
  // Focus moves between the box and its edit within one widget, so each side checks the other
  // before turning the background white.
  if (watched == lineEdit()) {
    if (event->type() == QEvent::FocusIn && FShowFocusColor)
      SetBackColor(FFocusColor);
    else if (event->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && !hasFocus())
      SetBackColor(Qt::white);
    else if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
      // QComboBox places its edit itself; keep it inside the border.
      const QRect wanted = rect().adjusted(2, 1, -ArrowWidth - 1, -1);
      if (lineEdit()->geometry() != wanted)
        lineEdit()->setGeometry(wanted);
    }
  }
  return QComboBox::eventFilter(watched, event);
}
