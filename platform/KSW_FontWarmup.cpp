#include "KSW_FontWarmup.h"

#include <QtGlobal>
#include <future>
#include <mutex>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <dlfcn.h>
#endif

namespace {
std::mutex &WarmupMutex()
{
  static std::mutex mutex;
  return mutex;
}

std::shared_future<void> &Running()
{
  static std::shared_future<void> running;
  return running;
}

// Qt's own font database calls FcInit as well and then finds the configuration loaded. The library
// is already loaded with Qt; without it there is nothing to warm.
void LoadFontConfig()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  using TFcInit = int (*)();
  if (const auto init = reinterpret_cast<TFcInit>(dlsym(RTLD_DEFAULT, "FcInit")))
    init();
#endif
}
}  // namespace

TFontConfigWarmup::TFontConfigWarmup()
{
  const std::lock_guard<std::mutex> lock(WarmupMutex());
  if (!Running().valid())
    Running() = std::async(std::launch::async, LoadFontConfig).share();
}

TFontConfigWarmup::~TFontConfigWarmup()
{
  WaitForFontConfig();
}

void WaitForFontConfig()
{
  std::shared_future<void> running;
  {
    const std::lock_guard<std::mutex> lock(WarmupMutex());
    running = Running();
  }
  if (running.valid())
    running.wait();
}
