#include "KSWDropWindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>

TKSWDropWindow::TKSWDropWindow(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
  // The click that closes the pop-up ends here on every platform, so a click on the button that
  // opened it closes it without opening it again.
  setAttribute(Qt::WA_NoMouseReplay);
}

void TKSWDropWindow::CloseDrop()
{
  FClosing = true;
  close();
}

void TKSWDropWindow::mousePressEvent(QMouseEvent *event)
{
  if (!rect().contains(event->position().toPoint()) && !FClosing) {
    FDeactivated = true;
    emit OnDeactivate(event->globalPosition().toPoint());
  }
  QWidget::mousePressEvent(event);
}

void TKSWDropWindow::closeEvent(QCloseEvent *event)
{
  if (!FClosing && !FDeactivated) {
    // Closed by the system (another window took over): report it like a click elsewhere.
    FDeactivated = true;
    emit OnDeactivate(QCursor::pos());
  }
  FClosing = true;
  QWidget::closeEvent(event);
  emit OnClosed();
}
