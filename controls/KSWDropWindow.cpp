#include "KSWDropWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

TKSWDropWindow::TKSWDropWindow(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
  // Qt replays a closing click only on some platforms; the window does it itself on all of them.
  setAttribute(Qt::WA_NoMouseReplay);
}

void TKSWDropWindow::CloseDrop()
{
  FClosing = true;
  close();
}

void TKSWDropWindow::mousePressEvent(QMouseEvent *event)
{
  const bool outside = !rect().contains(event->position().toPoint()) && !FClosing;
  if (outside) {
    FDeactivated = true;
    emit OnDeactivate(event->globalPosition().toPoint());
  }
  QWidget::mousePressEvent(event);  // closes a pop-up clicked outside
  if (outside && !isVisible())
    ReplayPress(*event);
}

void TKSWDropWindow::ReplayPress(const QMouseEvent &event)
{
  const QPoint global = event.globalPosition().toPoint();
  QWidget *target = QApplication::widgetAt(global);
  if (!target || (FNoReplayWidget && (target == FNoReplayWidget || FNoReplayWidget->isAncestorOf(target))))
    return;
  QWidget *top = target->window();
  QWidget *modal = QApplication::activeModalWidget();
  if (modal && top != modal)
    return;  // a window behind a modal dialog takes no clicks
  QWindow *win = top->windowHandle();
  if (!win)
    return;
  if (!top->isActiveWindow())
    top->activateWindow();
  // Posted to the window as the platform would send it, so the press and the release that follows
  // reach the widget under the mouse the ordinary way.
  const QPointF local = win->mapFromGlobal(global);
  QCoreApplication::postEvent(win, new QMouseEvent(QEvent::MouseButtonPress, local, local, event.globalPosition(),
                                                   event.button(), event.buttons(), event.modifiers()));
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
