#include "KSWLinkLabel.h"

#include "KSWClickableAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A link: its text as the name, its hint as the description, and a press action that follows it.
class TLinkLabelAccessible : public TClickableAccessible {
public:
  explicit TLinkLabelAccessible(TKSWLinkLabel *l) : TClickableAccessible(l, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override
  {
    switch (t) {
    case QAccessible::Name:
      return widget()->accessibleName().isEmpty() ? static_cast<QLabel *>(widget())->text() : widget()->accessibleName();
    case QAccessible::Description:
      return widget()->toolTip();
    default:
      return TClickableAccessible::text(t);
    }
  }
};

QAccessibleInterface *LinkLabelFactory(const QString &, QObject *object)
{
  // Also the URL and mail labels, which derive from the link label.
  if (auto *label = qobject_cast<TKSWLinkLabel *>(object))
    return new TLinkLabelAccessible(label);
  return nullptr;
}

}  // namespace

TKSWLinkLabel::TKSWLinkLabel(QWidget *parent)
  : TKSWLinkLabel(QString(), parent)
{
}

TKSWLinkLabel::TKSWLinkLabel(const QString &caption, QWidget *parent)
  : QLabel(parent)
{
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::blue);
  setPalette(pal);
  setFocusPolicy(Qt::TabFocus);  // reachable by keyboard for those who cannot use a mouse
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(LinkLabelFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  // Set only now: a text set while QLabel is being built would fix the label's accessible
  // interface as a plain label's.
  setText(caption);
}

void TKSWLinkLabel::SetUnderline(bool on)
{
  QFont f = font();
  f.setUnderline(on);
  setFont(f);
}

void TKSWLinkLabel::enterEvent(QEnterEvent *e)
{
  SetUnderline(true);
  QLabel::enterEvent(e);
}

void TKSWLinkLabel::leaveEvent(QEvent *e)
{
  SetUnderline(false);
  QLabel::leaveEvent(e);
}

void TKSWLinkLabel::mousePressEvent(QMouseEvent *e)
{
  FPressed = e->button() == Qt::LeftButton;
  QLabel::mousePressEvent(e);
}

void TKSWLinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
  const bool click = FPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  FPressed = false;
  QLabel::mouseReleaseEvent(e);
  if (click && isEnabled()) {
    Click();
    emit clicked();
  }
}

void TKSWLinkLabel::keyPressEvent(QKeyEvent *e)
{
  if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    Click();
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(e);
}

void TKSWLinkLabel::paintEvent(QPaintEvent *e)
{
  QLabel::paintEvent(e);
  if (!hasFocus())
    return;
  // A dotted frame around the text shows where the keyboard is.
  QPainter p(this);
  QPen dotted(palette().color(QPalette::WindowText));
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
