#pragma once
// A small HTTP server on the loopback address for the update check: answers every request with
// one status and body, or stays silent. Keeps the request texts it received.

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class TTestHttpServer : public QTcpServer {
public:
  int Status = 200;
  QByteArray Body;
  bool Silent = false;
  QList<QByteArray> Requests;

  TTestHttpServer()
  {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = nextPendingConnection())
        connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
    });
  }
  QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

private:
  void Answer(QTcpSocket *s)
  {
    Requests << s->readAll();
    if (Silent)
      return;
    s->write("HTTP/1.1 " + QByteArray::number(Status) + " X\r\nContent-Length: " + QByteArray::number(Body.size())
             + "\r\nConnection: close\r\n\r\n" + Body);
    s->disconnectFromHost();
  }
};
