#pragma once
// Answers modal windows from a test. A modal dialog waits in its own event loop, so the test hands
// over what to do with it before the command that opens it; the watch runs that from inside the
// dialog's loop. Messages through ShowMsg are answered by TMsgRecorder instead, by their text.

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

enum class TModalTimes { Once, Every };

// A modal window the test did not ask for, or the asked one still open after its answer, is given
// this long before the test fails and the window is closed, so a wrong turn fails instead of hanging.
constexpr int ModalTimeoutMs = 20000;

namespace ModalDetail {
inline void Close(QWidget *w)
{
  if (auto *dialog = qobject_cast<QDialog *>(w))
    dialog->reject();
  else
    w->close();
}

inline QString Describe(QWidget *w)
{
  return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + w->windowTitle()
         + QStringLiteral("\"");
}
}  // namespace ModalDetail

// Runs action on the next modal widget that is a D (with that window title, when one is given),
// from inside its event loop; with TModalTimes::Every on each one, as long as the test function
// runs. A check that fails inside action leaves action early; the window is then closed, so the
// test gets back to its own checks. The watch ends with the test function that started it; delete
// it to stop waiting earlier.
template <class D>
QPointer<QTimer> WhenModal(std::function<void(D *)> action, const QString &title = QString(),
                           TModalTimes times = TModalTimes::Once)
{
  struct TState {
    QByteArray Function, Tag;
    QElapsedTimer Stranger;        // since when a modal window not asked for is open
    bool AfterAnswer = false;      // answered once, the window left open: watched until it goes
    QPointer<QWidget> Answered;
    QElapsedTimer AnsweredAt;
  };
  auto state = std::make_shared<TState>();
  state->Function = QTest::currentTestFunction();
  state->Tag = QTest::currentDataTag();
  auto *timer = new QTimer;
  timer->setInterval(5);
  auto finish = [timer] {
    timer->stop();
    timer->deleteLater();
  };
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    if (state->Function != QTest::currentTestFunction() || state->Tag != QTest::currentDataTag()) {
      finish();
      return;
    }
    if (state->AfterAnswer) {
      if (!state->Answered || !state->Answered->isVisible()) {
        finish();
      } else if (state->AnsweredAt.elapsed() > ModalTimeoutMs) {
        QTest::qFail(qPrintable(ModalDetail::Describe(state->Answered) + QStringLiteral(" still open after its answer")),
                     __FILE__, __LINE__);
        ModalDetail::Close(state->Answered);
        finish();
      }
      return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
      state->Stranger.invalidate();
      return;
    }
    auto *dialog = qobject_cast<D *>(modal);
    if (dialog && (title.isEmpty() || dialog->windowTitle() == title)) {
      state->Stranger.invalidate();
      if (times == TModalTimes::Once)
        timer->stop();
      const QPointer<D> shown(dialog);
      action(dialog);
      if (QTest::currentTestFailed() && shown && shown->isVisible())
        ModalDetail::Close(shown);
      if (times == TModalTimes::Every)
        return;
      if (!shown || !shown->isVisible()) {
        finish();
        return;
      }
      // Left open by the answer (something else closes it): watched until it goes.
      state->AfterAnswer = true;
      state->Answered = shown.data();
      state->AnsweredAt.start();
      if (auto *d = qobject_cast<QDialog *>(shown.data()))
        QObject::connect(d, &QDialog::finished, timer, finish);
      timer->start();
      return;
    }
    if (!state->Stranger.isValid()) {
      state->Stranger.start();
    } else if (state->Stranger.elapsed() > ModalTimeoutMs) {
      QTest::qFail(qPrintable(QStringLiteral("waited for a modal %1%2, but %3 stayed open")
                                .arg(QString::fromLatin1(D::staticMetaObject.className()),
                                     title.isEmpty() ? QString() : QStringLiteral(" \"") + title + QStringLiteral("\""),
                                     ModalDetail::Describe(modal))),
                   __FILE__, __LINE__);
      ModalDetail::Close(modal);
      finish();
    }
  });
  timer->start();
  return timer;
}
