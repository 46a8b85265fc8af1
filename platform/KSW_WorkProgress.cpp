/*
 * Runs work on a std::thread while the GUI thread runs a local event loop with a progress dialog.
 * The worker writes its progress, any exception and its end into a mutex-guarded TShared. A 40 ms
 * timer copies these out, moves the bar and quits the loop once Finished is set. Cancelling only
 * sets the atomic stop flag; the loop still waits for the work to return.
 */
#include "KSW_WorkProgress.h"

#include "KSW_Signals.h"

#include <QEventLoop>
#include <QMutex>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <thread>

namespace {
// What the thread hands to the GUI thread: the last progress figures and whether it is done.
struct TShared {
  QMutex Mutex;
  qint64 Done = 0;
  qint64 Total = 0;
  bool Finished = false;
  std::exception_ptr Error;
};
}  // namespace

bool RunWithProgress(QWidget *parent, const QString &title, const QString &label, const TBackgroundWork &work)
{
  TShared shared;
  // Starts as true if a stop was already requested, so the work can return at once.
  std::atomic<bool> stop{WorkStopRequested()};
  std::thread worker([&] {
    try {
      work(
          [&](qint64 done, qint64 total) {
            const QMutexLocker lock(&shared.Mutex);
            shared.Done = done;
            shared.Total = total;
          },
          stop);
    } catch (...) {
      const QMutexLocker lock(&shared.Mutex);
      shared.Error = std::current_exception();
    }
    const QMutexLocker lock(&shared.Mutex);
    // Finished is set after Error, so the GUI never sees the work done without its error.
    shared.Finished = true;
  });

  // A range of 0..1000 gives steps of a tenth of a percent.
  QProgressDialog dialog(label, QStringLiteral("Abbrechen"), 0, 1000, parent);
  dialog.setWindowTitle(title);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  // Short work ends before the dialog would only flicker.
  dialog.setMinimumDuration(300);
  dialog.setValue(0);

  QEventLoop loop;
  bool cancelled = false;
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
    cancelled = true;
    stop = true;
  });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (WorkStopRequested() || TerminationRequested()) {
      cancelled = true;
      stop = true;
    }
    qint64 done = 0;
    qint64 total = 0;
    bool finished = false;
    {
      const QMutexLocker lock(&shared.Mutex);
      done = shared.Done;
      total = shared.Total;
      finished = shared.Finished;
    }
    if (finished) {
      loop.quit();
      return;
    }
    if (total > 0 && !cancelled)
      dialog.setValue(int(std::min<qint64>(999, done * 1000 / total)));
  });
  poll.start(40);
  loop.exec();
  poll.stop();
  // The join comes before the rethrow because the thread refers to shared and stop on this stack.
  worker.join();
  dialog.hide();
  if (shared.Error)
    std::rethrow_exception(shared.Error);
  return !cancelled && !stop;
}
