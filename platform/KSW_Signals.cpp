#include "KSW_Signals.h"

#include <QSocketNotifier>

#ifndef _WIN32
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void OnSignal(int)
{
  const char c = 1;
  // Only async-signal-safe work here; the notifier does the rest on the GUI thread.
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &c, 1);
}
}  // namespace

void InstallTerminationHandler(std::function<void()> handler)
{
  if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
    return;
  auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [handler] {
    char c;
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[1], &c, 1);
    handler();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
#else
void InstallTerminationHandler(std::function<void()> handler)
{
  Q_UNUSED(handler);
}
#endif
