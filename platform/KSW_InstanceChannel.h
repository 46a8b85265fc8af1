#pragma once
// The running copy takes requests from a second start: a local socket beside the single-instance lock,
// one request per connection. A request is an absolute path to open, or nothing (just come to the
// front). What arrives is untrusted: only the same user may connect, a request is size- and
// time-limited, must be UTF-8 and is never more than a path.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// The longest request taken, in bytes of UTF-8 (a path is far shorter).
constexpr int MaxInstanceRequestBytes = 16 * 1024;

// The socket of the copy named name, in the per-user runtime folder the lock lies in.
QString InstanceSocketPath(const QString &name);
// One request on the wire: its length (4 bytes, big-endian), then the path in UTF-8.
QByteArray EncodeInstanceRequest(const QString &path);

class TInstanceServer : public QObject {
  Q_OBJECT
public:
  explicit TInstanceServer(const QString &socketPath, QObject *parent = nullptr);
  ~TInstanceServer() override;
  // Only the holder of the lock listens, so a socket file left by a crashed run is replaced.
  bool Listen();
  // German: why Listen failed.
  QString ErrorText() const { return FErrorText; }
  QString SocketPath() const { return FPath; }
  // How long one connection may take to deliver its request (3000 ms).
  void SetRequestTimeLimit(int ms) { FTimeLimit = ms; }

signals:
  // A clean absolute path to open, or empty: the window only comes to the front.
  void Requested(const QString &path);

private:
  void Accept();
  void Read(QLocalSocket *socket);
  void Answer(QLocalSocket *socket, bool accepted);

  QString FPath;
  QString FErrorText;
  QLocalServer *FServer = nullptr;
  int FTimeLimit = 3000;
  int FOpen = 0;
};

enum class THandover {
  Delivered,  // the running copy took the request
  Refused,    // it answered, but did not take the request
  NoAnswer,   // nothing listens, or no answer within the time limit
};

// Sends one request to the copy listening at socketPath; waits at most timeLimitMs in all.
THandover HandOverToRunningInstance(const QString &socketPath, const QString &path, int timeLimitMs);
