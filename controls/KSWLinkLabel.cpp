#include "KSWLinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

TKSWLinkLabel::TKSWLinkLabel(QWidget *parent)
  : TKSWLinkLabel(QString(), parent)
{
}

TKSWLinkLabel::TKSWLinkLabel(const QString &caption, QWidget *parent)
  : QLabel(caption, parent)
{
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::blue);
  setPalette(pal);
  setFocusPolicy(Qt::TabFocus);  // reachable by keyboard for those who cannot use a mouse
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
