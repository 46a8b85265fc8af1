#pragma once
// One blocking HTTP GET for the update check: the GUI keeps painting, but takes no input meanwhile.
// The answer is bounded in size and time, and a termination signal ends the wait at once.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

enum class THttpFailure {
  None,
  Status,     // the server answered with a status other than 2xx
  Network,    // no connection, reset, redirect loop, ...
  TooLarge,   // the body passed MaxBytes; the transfer was dropped there
  TimedOut,   // the whole transfer took longer than TotalMs, or no byte came for StallMs
  Cancelled,  // the program is ending
};

struct THttpLimits {
  int TotalMs = 15000;
  int StallMs = 8000;
  qint64 MaxBytes = 64 * 1024;  // a version file is a few lines; 64 K empty lines take a memo some 20 MB
  int MaxRedirects = 3;
};

struct THttpResult {
  bool Ok = false;  // an answer with a 2xx status arrived whole and in time
  THttpFailure Failure = THttpFailure::None;
  int Status = 0;
  QByteArray Body;       // only with Ok
  qint64 Received = 0;  // body bytes taken from the connection, also when the transfer was dropped
  QString Error;
};

THttpResult HttpGet(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers, const THttpLimits &limits);
// The system's reachability where Qt reports it; otherwise a connection is assumed.
bool InternetAvailable();
