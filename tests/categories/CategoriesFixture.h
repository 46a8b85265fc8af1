#pragma once
// The shared test book and a helper that answers modal dialogs.

#include "TestBook.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs action on the first modal dialog of type D, from inside the dialog's own event loop.
// The returned timer stops itself then; delete it to give up waiting. A check that fails inside
// action leaves action early; the dialog is then closed, so the test gets back to its own checks.
template <class D>
QTimer *OnModal(std::function<void(D *)> action)
{
  auto *timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
    if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      const QPointer<D> shown(dialog);
      action(dialog);
      if (QTest::currentTestFailed() && shown && shown->isVisible())
        shown->reject();
    }
  });
  timer->start();
  return timer;
}
