#pragma once
// One blocking HTTP GET for the update check: the GUI keeps painting, but takes no input meanwhile.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

struct THttpResult {
  bool Ok = false;  // an answer with a 2xx status arrived in time
  int Status = 0;
  QByteArray Body;
  QString Error;
};

THttpResult HttpGet(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs);
// The system's reachability where Qt reports it; otherwise a connection is assumed.
bool InternetAvailable();
