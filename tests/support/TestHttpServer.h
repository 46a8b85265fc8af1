#pragma once
// A small HTTP server on the loopback address for the update check: answers every request with
// one status and body, or stays silent. Keeps the request texts it received.
//
// With Piece set the body is streamed instead: Piece(n) gives the n-th piece of a connection's answer
// (an empty one ends it), sent when the previous one has left (the connection's own pace) or every PauseMs. Without
// AnnouncedLength the answer has no length and ends when the connection closes.

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class TTestHttpServer : public QTcpServer {
public:
  int Status = 200;
  QByteArray Body;
  bool Silent = false;
  QList<QByteArray> Requests;

  std::function<QByteArray(int n)> Piece;
  int PauseMs = 0;
  qint64 AnnouncedLength = -1;
  int PiecesSent = 0;  // over all connections
  qint64 BytesSent = 0;
  bool ClientLeftEarly = false;  // the client closed the connection before the answer was complete

  TTestHttpServer()
  {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

private:
  void Answer(QTcpSocket *s)
  {
    Requests << s->readAll();
    if (Silent)
      return;
    if (!Piece) {
      s->write("HTTP/1.1 " + QByteArray::number(Status) + " X\r\nContent-Length: " + QByteArray::number(Body.size())
               + "\r\nConnection: close\r\n\r\n" + Body);
      s->disconnectFromHost();
      return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(Status) + " X\r\nConnection: close\r\n";
    if (AnnouncedLength >= 0)
      head += "Content-Length: " + QByteArray::number(AnnouncedLength) + "\r\n";
    s->write(head + "\r\n");
    auto done = std::make_shared<bool>(false);
    auto next = std::make_shared<int>(0);
    const auto feed = [this, s, done, next] {
      if (*done || s->state() != QAbstractSocket::ConnectedState || s->bytesToWrite() > 64 * 1024)
        return;
      const QByteArray piece = Piece((*next)++);
      if (piece.isEmpty()) {
        *done = true;
        s->disconnectFromHost();
        return;
      }
      ++PiecesSent;
      BytesSent += piece.size();
      s->write(piece);
    };
    connect(s, &QTcpSocket::disconnected, this, [this, done] {
      if (!*done)
        ClientLeftEarly = true;
    });
    if (PauseMs > 0) {
      auto *timer = new QTimer(s);
      connect(timer, &QTimer::timeout, s, feed);
      timer->start(PauseMs);
    } else {
      connect(s, &QTcpSocket::bytesWritten, s, feed);
    }
    feed();
  }
};
