#include "KSW_HttpFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

THttpResult HttpGet(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs)
{
  QNetworkAccessManager manager;
  manager.setProxy(QNetworkProxy::NoProxy);
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  for (const auto &[name, value] : headers)
    request.setRawHeader(name, value);
  request.setTransferTimeout(timeoutMs);
  QNetworkReply *reply = manager.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The transfer timeout covers a silent server; this one a server that trickles forever.
  QTimer::singleShot(timeoutMs + 500, reply, &QNetworkReply::abort);
  if (!reply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);

  THttpResult result;
  result.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() == QNetworkReply::NoError && result.Status >= 200 && result.Status < 300) {
    result.Ok = true;
    result.Body = reply->readAll();
  } else {
    result.Error = reply->errorString();
  }
  reply->deleteLater();
  return result;
}

bool InternetAvailable()
{
  if (!QNetworkInformation::instance())
    QNetworkInformation::loadDefaultBackend();
  QNetworkInformation *info = QNetworkInformation::instance();
  if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
    return true;
  const QNetworkInformation::Reachability r = info->reachability();
  return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
}
