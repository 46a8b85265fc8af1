#pragma once
// A connection of our own to the CUPS scheduler that gives up after the print system's time limit
// instead of waiting for a stopped scheduler, as the library's shared connection would.

#include <QElapsedTimer>

#include <cups/cups.h>

class TCupsConnection {
public:
  TCupsConnection();
  ~TCupsConnection();
  TCupsConnection(const TCupsConnection &) = delete;
  TCupsConnection &operator=(const TCupsConnection &) = delete;

  // Nullptr when nothing listens.
  http_t *Http() const { return FHttp; }
  // True once a question went unanswered within the time limit.
  bool TimedOut() const { return FTimedOut; }
  // For the library's wait: false once the time limit is used up.
  bool KeepWaiting();

private:
  QElapsedTimer FClock;
  http_t *FHttp = nullptr;
  bool FTimedOut = false;
};
