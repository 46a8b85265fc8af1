/*
 * Runs one GET inside a private QEventLoop that ends when the reply finishes or when a timer or a
 * limit calls stop. The lambdas stop and take share result, body and reply, and every signal
 * handler goes through them. The first reason recorded stays. After the loop the code reads what
 * is left and disconnects the reply. Only then does it sort the outcome into Ok or a failure with
 * a text.
 */
#include "KSW_HttpFetch.h"

#include "KSW_Signals.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace {
// Qt stops reading the socket while this much waits unread, so a server cannot fill the memory faster
// than the size check sees it.
const qint64 ReadChunk = 64 * 1024;
// How often the wait looks whether the program is ending.
const int TerminationPollMs = 50;

// German text for the failures this file detects itself; Status, Network and None get an empty
// string, so HttpGet falls back to Qt's errorString.
QString FailureText(THttpFailure failure)
{
  switch (failure) {
  case THttpFailure::TooLarge:
    return QStringLiteral("Die Antwort des Servers ist zu groß.");
  case THttpFailure::TimedOut:
    return QStringLiteral("Der Server hat nicht rechtzeitig geantwortet.");
  case THttpFailure::Cancelled:
    return QStringLiteral("Die Abfrage wurde abgebrochen, weil das Programm beendet wird.");
  default:
    return QString();
  }
}
}  // namespace

THttpResult HttpGet(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers, const THttpLimits &limits)
{
  THttpResult result;
  // Checked before any network object exists, so a program that is already ending never opens a
  // connection.
  if (TerminationRequested()) {
    result.Failure = THttpFailure::Cancelled;
    result.Error = FailureText(result.Failure);
    return result;
  }
  QNetworkAccessManager manager;
  manager.setProxy(QNetworkProxy::NoProxy);
  QNetworkRequest request(url);
  // Qt follows redirects except from https to http, and stops after MaxRedirects; going past that
  // limit ends as a network error.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits.MaxRedirects);
  // A compressed answer would be unpacked by Qt before the size check could see it.
  request.setRawHeader("Accept-Encoding", "identity");
  // Set after Accept-Encoding, so a caller's header of that name replaces it.
  for (const auto &[name, value] : headers)
    request.setRawHeader(name, value);
  QNetworkReply *reply = manager.get(request);
  reply->setReadBufferSize(ReadChunk);

  QEventLoop loop;
  QByteArray body;
  // The first reason wins: a timeout after TooLarge leaves TooLarge.
  const auto stop = [&](THttpFailure why) {
    if (result.Failure == THttpFailure::None)
      result.Failure = why;
    if (!reply->isFinished())
      reply->abort();
    loop.quit();
  };
  // Received counts the piece that crossed the limit, but body does not get it. Example: MaxBytes
  // 65536, 60000 taken, then a 10000-byte piece gives Received 70000, TooLarge, and a body of
  // 60000.
  const auto take = [&] {
    if (result.Failure != THttpFailure::None)
      return;
    const QByteArray piece = reply->readAll();
    result.Received += piece.size();
    if (result.Received > limits.MaxBytes)
      stop(THttpFailure::TooLarge);
    else
      body += piece;
  };

  QTimer total;
  total.setSingleShot(true);
  QObject::connect(&total, &QTimer::timeout, &loop, [&] { stop(THttpFailure::TimedOut); });
  // Restarted on every header or data arrival, so it fires only after StallMs with nothing new.
  QTimer stall;
  stall.setSingleShot(true);
  QObject::connect(&stall, &QTimer::timeout, &loop, [&] { stop(THttpFailure::TimedOut); });
  // The signal handler runs inside this loop; the close it asks for can only come once the wait ends.
  QTimer termination;
  QObject::connect(&termination, &QTimer::timeout, &loop, [&] {
    if (TerminationRequested())
      stop(THttpFailure::Cancelled);
  });

  QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
    stall.start(limits.StallMs);
    bool known = false;
    // Without a Content-Length header, known stays false and only the bytes actually read are
    // counted.
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > limits.MaxBytes)
      stop(THttpFailure::TooLarge);
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    stall.start(limits.StallMs);
    take();
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

  // A reply that is already finished, for example after an immediate error, skips the loop.
  // ExcludeUserInputEvents keeps painting going while clicks and keys wait.
  if (!reply->isFinished()) {
    total.start(limits.TotalMs);
    stall.start(limits.StallMs);
    termination.start(TerminationPollMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (!reply->isFinished())
    reply->abort();
  // Picks up data that came with finished before a readyRead handled it; take ignores it once a
  // failure is set.
  take();
  // From here no reply signal can reach stop or take.
  QObject::disconnect(reply, nullptr, nullptr, nullptr);

  result.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (result.Failure == THttpFailure::None) {
    // Status 0 means no HTTP answer. The status is checked before the error, so a 404 is reported
    // as Status, with Qt's errorString as its text.
    if (result.Status != 0 && (result.Status < 200 || result.Status >= 300))
      result.Failure = THttpFailure::Status;
    else if (reply->error() != QNetworkReply::NoError)
      result.Failure = THttpFailure::Network;
  }
  if (result.Failure == THttpFailure::None) {
    result.Ok = true;
    result.Body = body;
  } else {
    result.Error = FailureText(result.Failure);
    if (result.Error.isEmpty())
      result.Error = reply->errorString();
  }
  delete reply;
  return result;
}

bool InternetAvailable()
{
  if (!QNetworkInformation::instance())
    QNetworkInformation::loadDefaultBackend();
  QNetworkInformation *info = QNetworkInformation::instance();
  // With no backend or no reachability support, a connection is assumed.
  if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
    return true;
  const QNetworkInformation::Reachability r = info->reachability();
  // Unknown counts as online; Disconnected, Local and Site return false.
  return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
}
