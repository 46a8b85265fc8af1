#include "KSW_CupsConnection.h"

#include "KSW_Printers.h"

namespace {
// Called by the library whenever a wait on the scheduler has lasted one slice: wait on until the
// time limit of the whole question is used up.
int WaitOn(http_t *, void *connection)
{
  return static_cast<TCupsConnection *>(connection)->KeepWaiting() ? 1 : 0;
}

constexpr double Slice = 0.2;
}  // namespace

TCupsConnection::TCupsConnection()
{
  const int limit = PrintSystemTimeLimit();
  FClock.start();
  FHttp = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, limit, nullptr);
  if (FHttp)
    httpSetTimeout(FHttp, Slice, WaitOn, this);
}

TCupsConnection::~TCupsConnection()
{
  if (FHttp)
    httpClose(FHttp);
}

bool TCupsConnection::KeepWaiting()
{
  if (FClock.elapsed() < PrintSystemTimeLimit())
    return true;
  FTimedOut = true;
  return false;
}
