#pragma once
// The shared test book and a helper that answers modal dialogs.

#include "TestBook.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Runs action on the first modal dialog of type D, from inside the dialog's own event loop.
// The returned timer stops itself then; delete it to give up waiting.
template <class D>
QTimer *OnModal(std::function<void(D *)> action)
{
  auto *timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
    if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      action(dialog);
    }
  });
  timer->start();
  return timer;
}
