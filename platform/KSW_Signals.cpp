/*
 * Turns SIGTERM and SIGINT into work on the GUI thread. The signal handler only writes a byte into
 * a socket pair, and a QSocketNotifier on the other end calls OnSignalArrived. That call sets the
 * termination flag, installs an application-wide filter that cancels each dialog or popup as it
 * shows, rejects the open dialogs and runs the installed handler. An optional alarm ends the
 * process when it has not finished by the deadline.
 */
#include "KSW_Signals.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QWidget>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
bool terminationRequested = false;
bool workStopRequested = false;
// Depth of LetEventsThrough calls now on the stack.
int nestedEventProcessing = 0;

// Dialogs are rejected rather than closed, so their exec() returns; a null or hidden widget is
// skipped.
void Cancel(QWidget *w)
{
  if (!w || !w->isVisible())
    return;
  if (auto *dialog = qobject_cast<QDialog *>(w))
    dialog->reject();
  else
    w->close();
}

// Once the program is ending, every dialog and popup is cancelled as soon as it shows. Queued: a dialog
// shows before its exec() starts the loop that the rejection has to end.
class TDialogCanceller : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto *w = static_cast<QWidget *>(watched);
      if (w->isWindow() && (qobject_cast<QDialog *>(w) || w->windowType() == Qt::Popup)) {
        QPointer<QWidget> guard(w);
        // The guard turns null when the widget is deleted before the queued call runs.
        QMetaObject::invokeMethod(this, [guard] { Cancel(guard); }, Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QPointer<TDialogCanceller> canceller;
}  // namespace

bool TerminationRequested()
{
  return terminationRequested;
}

bool LetEventsThrough(QEventLoop::ProcessEventsFlags flags)
{
  ++nestedEventProcessing;
  // The scope guard lowers the count on every way out of processEvents.
  const auto done = qScopeGuard([] { --nestedEventProcessing; });
  QCoreApplication::processEvents(flags);
  // Also false after a termination signal, since WorkStopRequested includes it.
  return !WorkStopRequested();
}

int NestedEventProcessing()
{
  return nestedEventProcessing;
}

void RequestWorkStop(bool on)
{
  workStopRequested = on;
}

bool WorkStopRequested()
{
  return workStopRequested || terminationRequested;
}

void CancelOpenDialogs()
{
  // A popup closed from outside can stay open only by refusing; give up then instead of spinning.
  for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
    QApplication::activePopupWidget()->close();
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget *w : windows)
    if (qobject_cast<QDialog *>(w))
      Cancel(w);
}

#ifndef _WIN32
namespace {
int signalPipe[2] = {-1, -1};
// Armed by the first signal only: OnSignal resets it to 0, so later signals do not push the alarm
// back.
volatile sig_atomic_t deadline = 0;
QPointer<QSocketNotifier> notifier;
std::function<void()> terminationHandler;

void OnDeadline(int)
{
  // Only write and _exit, both async-signal-safe, since this runs inside the SIGALRM handler.
  static const char text[] = "Tallivo: the program did not end in time after a termination signal.\n";
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text, sizeof text - 1);
  ::_exit(EXIT_FAILURE);
}

void OnSignal(int)
{
  // Only async-signal-safe work here; the notifier does the rest on the GUI thread.
  const int saved = errno;
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &c, 1);
  if (deadline > 0) {
    ::alarm(static_cast<unsigned>(deadline));
    deadline = 0;
  }
  errno = saved;
}

void OnSignalArrived()
{
  char buffer[16];
  // One read takes up to 16 bytes, so several queued signals are handled together; the first
  // branch below runs only once.
  [[maybe_unused]] const ssize_t n = ::read(signalPipe[1], buffer, sizeof buffer);
  if (!terminationRequested) {
    terminationRequested = true;
    if (!canceller)
      canceller = new TDialogCanceller(qApp);
    qApp->installEventFilter(canceller);
  }
  // Runs on each signal, not only the first.
  CancelOpenDialogs();
  if (terminationHandler)
    terminationHandler();
}

void SetActions(void (*handler)(int))
{
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes interrupted system calls instead of failing them with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
}  // namespace

void InstallTerminationHandler(std::function<void()> handler, int deadlineSeconds)
{
  // The socket pair is made only once; a later call only replaces the handler and the deadline.
  if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
    qWarning("Termination signals cannot be caught: no socket pair");
    return;
  }
  terminationHandler = std::move(handler);
  if (!notifier) {
    notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, OnSignalArrived);
  }
  // 0 or less keeps OnSignal from arming the alarm.
  deadline = deadlineSeconds;
  if (deadlineSeconds > 0) {
    struct sigaction action {};
    action.sa_handler = OnDeadline;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
  }
  // Signals are caught only now, once the socket pair and notifier exist.
  SetActions(OnSignal);
}

void RemoveTerminationHandler()
{
  SetActions(SIG_DFL);
  ::alarm(0);
  signal(SIGALRM, SIG_DFL);
  deadline = 0;
  terminationHandler = nullptr;
  // Deleting the notifier leaves the socket pair open for a later install.
  delete notifier;
  if (signalPipe[1] >= 0) {
    char buffer[16];
    // Drains bytes from signals never handled, so a later install does not fire for them at once.
    while (::recv(signalPipe[1], buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
  }
  if (canceller)
    qApp->removeEventFilter(canceller);
  terminationRequested = false;
  workStopRequested = false;
}
#else
// Without POSIX signals nothing is installed; handler and deadline are ignored.
void InstallTerminationHandler(std::function<void()> handler, int deadlineSeconds)
{
  Q_UNUSED(handler);
  Q_UNUSED(deadlineSeconds);
}

void RemoveTerminationHandler()
{
  terminationRequested = false;
  workStopRequested = false;
}
#endif
