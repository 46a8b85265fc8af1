/*
 * Drives RunWithProgress with work functions that report progress and read a stop flag. Work that
 * runs to its end gives true. A click on the progress dialog's cancel button, found by WhenModal,
 * or a call to RequestWorkStop(true) sets the stop flag, and the call returns false. An exception
 * thrown by the work reaches the caller.
 */
#include "KSW_Signals.h"
#include "KSW_WorkProgress.h"
#include "TestModal.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>
#include <thread>

class TestWorkProgress : public QObject {
  Q_OBJECT

  // Work that runs until it is told to stop, reporting as it goes.
  static void UntilStopped(const TProgressReport &report, const std::atomic<bool> &stop, std::atomic<int> &steps)
  {
    // Loops until RunWithProgress sets the stop flag. The step count wraps at 100 so every report
    // stays inside 0..100, and the 2 ms sleep keeps the loop from hogging the CPU while the dialog
    // runs.
    while (!stop) {
      report(++steps % 100, 100);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

private slots:
  void workToItsEndReturnsTrue()
  {
    std::atomic<int> done{0};
    const bool ok = RunWithProgress(nullptr, QStringLiteral("Titel"), QStringLiteral("Arbeit ..."),
                                    [&](const TProgressReport &report, const std::atomic<bool> &) {
                                      for (int i = 1; i <= 50; ++i) {
                                        report(i, 50);
                                        ++done;
                                      }
                                    });
    QVERIFY(ok);
    QCOMPARE(done.load(), 50);
  }

  // The person's "Abbrechen" stops the work on its thread and the call comes back false.
  void cancelStopsTheWork()
  {
    std::atomic<int> steps{0};
    // The handler runs once the progress dialog has become modal, which is after RunWithProgress
    // has started the work.
    WhenModal<QProgressDialog>([](QProgressDialog *d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Buchungen importieren"));
      auto *cancel = d->findChild<QPushButton *>();
      QVERIFY(cancel);
      QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    const bool ok = RunWithProgress(nullptr, QStringLiteral("Buchungen importieren"), QStringLiteral("Lesen ..."),
                                    [&](const TProgressReport &report, const std::atomic<bool> &stop) {
                                      UntilStopped(report, stop, steps);
                                    });
    QVERIFY(!ok);
    // A nonzero step count shows that the work was running when the cancel came.
    QVERIFY(steps > 0);
  }

  // A close that waits for running work stops it as well, without anyone pressing a button.
  void closingStopsTheWork()
  {
    std::atomic<int> steps{0};
    // RunWithProgress blocks this thread, but the timer still fires after 400 ms because the call
    // processes events while it waits.
    QTimer::singleShot(400, [] { RequestWorkStop(true); });
    const bool ok = RunWithProgress(nullptr, QStringLiteral("Titel"), QStringLiteral("Lesen ..."),
                                    [&](const TProgressReport &report, const std::atomic<bool> &stop) {
                                      UntilStopped(report, stop, steps);
                                    });
    // The stop request is switched off again so that later runs in this process are not stopped at
    // once.
    RequestWorkStop(false);
    QVERIFY(!ok);
  }

  void errorOfTheWorkComesBack()
  {
    bool caught = false;
    try {
      RunWithProgress(nullptr, QStringLiteral("Titel"), QStringLiteral("Lesen ..."),
                      [](const TProgressReport &, const std::atomic<bool> &) { throw std::runtime_error("kaputt"); });
    } catch (const std::runtime_error &e) {
      // The exception must keep both its type and its message after crossing from the work's
      // thread.
      caught = QString::fromUtf8(e.what()) == QStringLiteral("kaputt");
    }
    QVERIFY(caught);
  }
};

QTEST_MAIN(TestWorkProgress)
#include "test_workprogress.moc"
