/*
 * Draws a 15-pixel square check box with a caption, and routes mouse, Space and accessibility
 * actions into one Click path. Look picks the colours from style, enabled, hover, focus and
 * highlight, and PaintBox draws them. Both are static, so they need no widget; paintEvent feeds
 * them the widget's state. SetCheckedQuietly is the one place that changes FChecked, repaints and
 * notifies assistive tools. Code setters and Click both use it, but only Click emits ChangeCheck
 * and clicked. In radio mode, checking a box unchecks the other radio boxes that are direct
 * children of the same parent.
 */
#include "VistaQuadCheckBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

class TQuadCheckBoxAccessible : public QAccessibleWidget {
public:
  explicit TQuadCheckBoxAccessible(QWidget *w)
    : QAccessibleWidget(w, QAccessible::CheckBox)
  {
  }
  TVistaQuadCheckBox *box() const { return static_cast<TVistaQuadCheckBox *>(widget()); }
  QAccessible::Role role() const override
  {
    // The role follows RadioCheck at the time of each query, so switching modes needs no new
    // interface.
    return box()->RadioCheck() ? QAccessible::RadioButton : QAccessible::CheckBox;
  }
  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(t);
      return name.isEmpty() ? box()->Caption() : name;
    }
    if (t == QAccessible::Value)
      return box()->Checked() ? QStringLiteral("1") : QStringLiteral("0");
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = box()->Checked();
    return s;
  }
  QStringList actionNames() const override
  {
    // One action: press for radio boxes, toggle otherwise. doAction accepts either name and runs
    // Click, so an assistive tool gets the same signals as a mouse click.
    return QStringList() << (box()->RadioCheck() ? pressAction() : toggleAction());
  }
  void doAction(const QString &name) override
  {
    if (name == toggleAction() || name == pressAction())
      box()->Click();
  }
};

QAccessibleInterface *QuadCheckBoxAccessibleFactory(const QString &className, QObject *object)
{
  if (className == QLatin1String("TVistaQuadCheckBox") && object && object->isWidgetType())
    return new TQuadCheckBoxAccessible(static_cast<QWidget *>(object));
  return nullptr;
}

void AnnounceChecked(TVistaQuadCheckBox *box)
{
  if (!QAccessible::isActive())
    return;
  // Only the checked flag is marked as changed; the tool reads the new value from state().
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent ev(box, changed);
  QAccessible::updateAccessibility(&ev);
}

}  // namespace

TVistaQuadCheckBox::TVistaQuadCheckBox(QWidget *parent)
  : TVistaQuadCheckBox(QString(), parent)
{
}

TVistaQuadCheckBox::TVistaQuadCheckBox(const QString &caption, QWidget *parent)
  : QWidget(parent), FCaption(caption)
{
  // Static local initialisation installs the factory once for all boxes.
  static const bool factoryInstalled = (QAccessible::installFactory(QuadCheckBoxAccessibleFactory), true);
  Q_UNUSED(factoryInstalled);
  // StrongFocus accepts focus by Tab and by click; WA_Hover asks for hover events.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSize(8);
  setFont(f);
  resize(100, 15);
  // Called after the font is set because Autosize is on by default and the fixed width is measured
  // with this font.
  ApplySize();
}

void TVistaQuadCheckBox::SetCaption(const QString &caption)
{
  FCaption = caption;
  // The Autosize width depends on the caption text.
  ApplySize();
  update();
}

void TVistaQuadCheckBox::SetStyle(TStyle style) { FStyle = style; update(); }
void TVistaQuadCheckBox::SetHighLight(bool on) { FHighLight = on; update(); }
void TVistaQuadCheckBox::SetCheckSymbol(TCheckSymbol symbol) { FCheckSymbol = symbol; update(); }
void TVistaQuadCheckBox::SetRadioCheck(bool on) { FRadioCheck = on; update(); }
void TVistaQuadCheckBox::SetRoundEdge(bool on) { FRoundEdge = on; update(); }
void TVistaQuadCheckBox::SetFontColor(const QColor &color) { FFontColor = color; update(); }

void TVistaQuadCheckBox::SetChecked(bool checked)
{
  SetCheckedQuietly(checked);
}

void TVistaQuadCheckBox::SetCheckedQuietly(bool checked)
{
  // An unchanged value gives no repaint and no accessibility event.
  if (FChecked == checked)
    return;
  FChecked = checked;
  update();
  AnnounceChecked(this);
}

void TVistaQuadCheckBox::SetAutosize(bool on)
{
  FAutosize = on;
  ApplySize();
}

void TVistaQuadCheckBox::ApplySize()
{
  // Autosize fixes both dimensions to sizeHint. Turning it off restores a 15 x 15 minimum and
  // lifts the maximum so the box can be resized again.
  if (FAutosize) {
    setFixedSize(sizeHint());
  } else {
    setMinimumSize(15, 15);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

QSize TVistaQuadCheckBox::sizeHint() const
{
  if (FAutosize)
    return QSize(fontMetrics().horizontalAdvance(FCaption) + 22, 15);
  // Without Autosize, the current size, at least 15 x 15.
  return QSize(qMax(15, width()), qMax(15, height()));
}

void TVistaQuadCheckBox::SetRadioChecked()
{
  if (QWidget *owner = parentWidget()) {
    // Only direct children of the parent with RadioCheck on are unchecked. Plain check boxes and
    // boxes nested deeper are untouched, and without a parent only this box changes.
    for (TVistaQuadCheckBox *other : owner->findChildren<TVistaQuadCheckBox *>(Qt::FindDirectChildrenOnly))
      if (other != this && other->RadioCheck())
        other->SetCheckedQuietly(false);
  }
  SetCheckedQuietly(true);
}

void TVistaQuadCheckBox::Click()
{
  // A disabled box ignores clicks from every source, including doAction.
  if (!isEnabled())
    return;
  setFocus(Qt::MouseFocusReason);
  if (FRadioCheck) {
    if (QWidget *owner = parentWidget()) {
      for (TVistaQuadCheckBox *other : owner->findChildren<TVistaQuadCheckBox *>(Qt::FindDirectChildrenOnly)) {
        if (other == this || !other->RadioCheck())
          continue;
        other->SetCheckedQuietly(false);
        // Emitted for every other radio box, even one that was already unchecked.
        emit other->ChangeCheck(false);
      }
    }
    // A radio box that is already checked stays checked, yet ChangeCheck(true) and clicked are
    // still emitted below.
    SetCheckedQuietly(true);
  } else {
    SetCheckedQuietly(!FChecked);
  }
  emit ChangeCheck(FChecked);
  emit clicked();
}

TVistaQuadCheckBox::TLook TVistaQuadCheckBox::Look(TStyle style, bool enabled, bool hover, bool focused,
                                                     bool highLight, const QColor &fontColor)
{
  TLook l;
  const bool win10 = style == sWin10;
  // Disabled looks return early with Inner unset, and the flat styles also leave Frame unset;
  // PaintBox skips invalid colours. Here the caption ignores fontColor and the highlight.
  if (!enabled) {
    switch (style) {
    case sFLATBLUE:
    case sFLATGRAY:
      l.Top = l.Bottom = QColor(0xC2C2C2);
      break;
    case sWin10:
      l.Top = l.Bottom = QColor(0xCCCCCC);
      l.Frame = QColor(0xBFBFBF);
      break;
    default:
      l.Top = QColor(0xC1C1C1);
      l.Bottom = QColor(0xD9D9D9);
      l.Frame = QColor(0x818181);
    }
    l.Mark = l.Caption = win10 ? QColor(0x818181) : QColor(0x838383);
    return l;
  }
  switch (style) {
  case sBLUE:
    l.Top = QColor(0xC3DBF6);
    l.Bottom = QColor(0xDEEEFC);
    l.Frame = focused ? QColor(0xE27200) : QColor(0x6F9DD9);
    if (hover)
      l.Inner = QColor(0xFF9900);
    l.Mark = QColor(0x132C51);
    break;
  case sGRAY:
    l.Top = QColor(0xC5CACE);
    l.Bottom = QColor(0xECECEE);
    l.Frame = focused ? QColor(0x3288A9) : QColor(0x707070);
    if (hover)
      l.Inner = QColor(0x61DAF9);
    l.Mark = QColor(0x535C6D);
    break;
  // The flat styles draw a frame only while focused.
  case sFLATBLUE:
    l.Top = l.Bottom = hover ? QColor(0x2A8AD4) : QColor(0x1663A7);
    if (focused)
      l.Frame = QColor(0x9B9B9B);
    l.Mark = Qt::white;
    break;
  case sFLATGRAY:
    l.Top = l.Bottom = hover ? QColor(0xE6E6E6) : QColor(0xC2C2C2);
    if (focused)
      l.Frame = QColor(0x104C7E);
    l.Mark = Qt::black;
    break;
  case sWin10:
    l.Top = l.Bottom = hover ? QColor(0xE5F1FB) : QColor(0xE1E1E1);
    l.Frame = (focused || hover) ? QColor(0x0078D7) : QColor(0xADADAD);
    l.Mark = Qt::black;
    break;
  }
  // The highlight colour replaces the font colour only while the mouse is not over the box.
  l.Caption = highLight && !hover ? QColor(0x4B5E7C) : fontColor;
  return l;
}

void TVistaQuadCheckBox::PaintBox(QPainter *p, const TLook &look, bool checked, TCheckSymbol symbol, bool roundEdge)
{
  p->save();
  // The square box is drawn without antialiasing so its 1 px lines stay sharp; only the rounded
  // outline turns antialiasing on.
  p->setRenderHint(QPainter::Antialiasing, false);
  const QRect box(0, 0, 15, 15);
  QLinearGradient g(0, 0, 0, 15);
  g.setColorAt(0, look.Top);
  g.setColorAt(1, look.Bottom);
  if (roundEdge) {
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(look.Frame.isValid() ? QPen(look.Frame, 1) : QPen(Qt::NoPen));
    p->setBrush(g);
    // The half-pixel inset puts the 1 px antialiased pen on pixel centres inside the 15 x 15 area.
    p->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p->setRenderHint(QPainter::Antialiasing, false);
  } else {
    p->fillRect(box, g);
    p->setBrush(Qt::NoBrush);
    if (look.Frame.isValid()) {
      p->setPen(QPen(look.Frame, 1));
      // With a 1 px pen, drawRect covers one pixel more than the rectangle, so the -1 keeps the
      // frame on pixels 0..14.
      p->drawRect(box.adjusted(0, 0, -1, -1));
    }
  }
  if (look.Inner.isValid()) {
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(look.Inner, 1));
    // The hover frame sits one pixel inside the outer frame, on pixels 1..13.
    p->drawRect(box.adjusted(1, 1, -2, -2));
  }
  if (checked) {
    p->setPen(QPen(look.Mark, 2, Qt::SolidLine, Qt::SquareCap));
    // The cross runs from (4,4) to (10,10) and from (4,10) to (10,4); any other symbol gives a
    // tick through (4,6), (7,10) and (10,4).
    if (symbol == sCross) {
      p->drawLine(4, 4, 10, 10);
      p->drawLine(4, 10, 10, 4);
    } else {
      p->drawLine(4, 6, 7, 10);
      p->drawLine(7, 10, 10, 4);
    }
  }
  // restore undoes the pen, brush and hint changes for the caller.
  p->restore();
}

void TVistaQuadCheckBox::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const TLook look = Look(FStyle, isEnabled(), FHover, hasFocus(), FHighLight, FFontColor);
  PaintBox(&p, look, FChecked, FCheckSymbol, FRoundEdge);
  p.setFont(font());
  p.setPen(look.Caption);
  // The caption starts at x 18, 3 px right of the box.
  p.drawText(QRect(18, 0, width() - 18, height()), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
             FCaption);
}

void TVistaQuadCheckBox::mousePressEvent(QMouseEvent *e)
{
  FPressed = e->button() == Qt::LeftButton;
  QWidget::mousePressEvent(e);
}

void TVistaQuadCheckBox::mouseReleaseEvent(QMouseEvent *e)
{
  // A click needs a left press and a left release inside the box. Pressing, dragging out and
  // releasing does nothing, and FPressed is cleared either way.
  const bool click = FPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  FPressed = false;
  if (click)
    Click();
  else
    QWidget::mouseReleaseEvent(e);
}

void TVistaQuadCheckBox::keyPressEvent(QKeyEvent *e)
{
  // Auto-repeat is ignored, so holding Space clicks once.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    Click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TVistaQuadCheckBox::enterEvent(QEnterEvent *e)
{
  FHover = true;
  update();
  QWidget::enterEvent(e);
}

void TVistaQuadCheckBox::leaveEvent(QEvent *e)
{
  FHover = false;
  update();
  QWidget::leaveEvent(e);
}

void TVistaQuadCheckBox::focusInEvent(QFocusEvent *e)
{
  // Repaints because the frame colour depends on focus.
  update();
  QWidget::focusInEvent(e);
}

void TVistaQuadCheckBox::focusOutEvent(QFocusEvent *e)
{
  update();
  QWidget::focusOutEvent(e);
}

void TVistaQuadCheckBox::changeEvent(QEvent *e)
{
  // A font change re-measures the Autosize width; an enabled change switches to or from the
  // disabled look.
  if (e->type() == QEvent::FontChange)
    ApplySize();
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
    update();
  QWidget::changeEvent(e);
}
