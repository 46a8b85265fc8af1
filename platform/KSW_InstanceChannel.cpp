/*
 * Implements both ends of the instance channel. TInstanceServer accepts local connections, drops
 * those over the open limit or from another user, and gives each connection a timer. Read waits
 * until a whole length-prefixed frame is buffered, then checks it. Answer sends a two-byte "OK" or
 * "NO" and closes the connection, and Requested is emitted only after "OK".
 * HandOverToRunningInstance is the sending side: it writes one frame and waits for those two bytes
 * within one time budget. FOpen, the count of live accepted sockets, is shared between Accept and
 * the destroyed handlers.
 */
#include "KSW_InstanceChannel.h"

#include "KSW_SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
// Size of the quint32 length prefix.
constexpr int HeaderBytes = 4;
// More connections at once than this come from no second start; they are dropped.
constexpr int MaxOpenConnections = 8;

// The socket's permissions already keep other users out; the peer's user id is checked all the same.
bool FromSameUser(QLocalSocket *socket)
{
#ifdef Q_OS_LINUX
  // SO_PEERCRED gives the connecting process's credentials; if they cannot be read, the peer is
  // refused.
  ucred cred{};
  socklen_t size = sizeof cred;
  if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
    return false;
  return cred.uid == geteuid();
#else
  Q_UNUSED(socket);
  return true;
#endif
}

// The path a request carries; false for anything that is not UTF-8 text naming an absolute path.
bool DecodeRequest(const QByteArray &payload, QString *path)
{
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(payload);
  // Invalid UTF-8 or an embedded NUL rejects the request.
  if (decoder.hasError() || text.contains(QChar(0)))
    return false;
  if (!text.isEmpty() && !QDir::isAbsolutePath(text))
    return false;
  *path = text.isEmpty() ? text : QDir::cleanPath(text);
  return true;
}
}  // namespace

QString InstanceSocketPath(const QString &name)
{
  return InstanceRuntimeFolder() + QLatin1Char('/') + name + QStringLiteral(".socket");
}

QByteArray EncodeInstanceRequest(const QString &path)
{
  const QByteArray payload = path.toUtf8();
  // Example: path "/a" gives the frame 00 00 00 02 '/' 'a'.
  QByteArray frame(HeaderBytes, Qt::Uninitialized);
  qToBigEndian(quint32(payload.size()), frame.data());
  return frame + payload;
}

TInstanceServer::TInstanceServer(const QString &socketPath, QObject *parent)
  : QObject(parent), FPath(socketPath), FServer(new QLocalServer(this))
{
  // Limits access to the socket file to its owner.
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  connect(FServer, &QLocalServer::newConnection, this, &TInstanceServer::Accept);
}

TInstanceServer::~TInstanceServer()
{
  FServer->close();
}

bool TInstanceServer::Listen()
{
  FErrorText.clear();
  if (FServer->listen(FPath))
    return true;
  // Only an address-in-use failure leads to removing the old socket file and one retry; any other
  // error sets FErrorText at once.
  if (FServer->serverError() == QAbstractSocket::AddressInUseError) {
    QLocalServer::removeServer(FPath);
    if (FServer->listen(FPath))
      return true;
  }
  FErrorText = QStringLiteral("Die Verbindungsstelle \"%1\" für eine zweite Kopie kann nicht angelegt werden: %2")
                 .arg(QDir::toNativeSeparators(FPath), FServer->errorString());
  return false;
}

void TInstanceServer::Accept()
{
  // Drains every pending connection, since one newConnection signal can stand for several.
  while (QLocalSocket *socket = FServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Rejected sockets are never counted, because ++FOpen comes after this check; with 8 open, the
    // ninth is dropped.
    if (FOpen >= MaxOpenConnections || !FromSameUser(socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    ++FOpen;
    // Runs however the socket ends (disconnect, timeout, abort), so each increment is matched.
    connect(socket, &QObject::destroyed, this, [this] { --FOpen; });
    // A peer that sends too slowly, or never reads the answer, is cut off.
    auto *limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    // FTimeLimit is read per accept, so SetRequestTimeLimit affects only later connections.
    limit->start(FTimeLimit);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    // Data may already be buffered before readyRead was connected.
    Read(socket);
  }
}

void TInstanceServer::Read(QLocalSocket *socket)
{
  if (socket->property("answered").toBool()) {
    // One request per connection: whatever follows is dropped unread.
    socket->skip(socket->bytesAvailable());
    return;
  }
  const qint64 available = socket->bytesAvailable();
  if (available < HeaderBytes)
    return;
  // Peeked, so the header stays buffered while Read waits for the rest of the frame on the next
  // readyRead.
  const QByteArray header = socket->peek(HeaderBytes);
  const quint32 size = qFromBigEndian<quint32>(header.constData());
  // An oversized length is refused without waiting for its body.
  if (size > quint32(MaxInstanceRequestBytes)) {
    Answer(socket, false);
    return;
  }
  if (available < HeaderBytes + qint64(size))
    return;
  // Bytes past the frame break the one-request rule and are refused.
  if (available > HeaderBytes + qint64(size)) {
    Answer(socket, false);
    return;
  }
  socket->skip(HeaderBytes);
  QString path;
  if (!DecodeRequest(socket->read(size), &path)) {
    Answer(socket, false);
    return;
  }
  // The answer is queued before Requested handlers run.
  Answer(socket, true);
  emit Requested(path);
}

void TInstanceServer::Answer(QLocalSocket *socket, bool accepted)
{
  // Later readyRead calls see this mark and skip their data. disconnectFromServer waits for the
  // pending "OK"/"NO" to be written before closing.
  socket->setProperty("answered", true);
  socket->skip(socket->bytesAvailable());
  socket->write(accepted ? "OK" : "NO");
  socket->disconnectFromServer();
}

THandover HandOverToRunningInstance(const QString &socketPath, const QString &path, int timeLimitMs)
{
  // One clock covers connecting, writing and reading. left() never drops below 1 ms, because Qt
  // treats a negative wait as no limit. Example: limit 3000, elapsed 3200 gives 1.
  QElapsedTimer clock;
  clock.start();
  const auto left = [&] { return int(std::max<qint64>(1, timeLimitMs - clock.elapsed())); };
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(left()))
    return THandover::NoAnswer;
  socket.write(EncodeInstanceRequest(path));
  while (socket.bytesToWrite() > 0 && clock.elapsed() < timeLimitMs)
    if (!socket.waitForBytesWritten(left()))
      break;
  // Waits for both answer bytes, or until time runs out or the peer closes.
  while (socket.bytesAvailable() < 2 && clock.elapsed() < timeLimitMs
         && socket.state() == QLocalSocket::ConnectedState)
    socket.waitForReadyRead(left());
  const QByteArray reply = socket.read(2);
  if (reply == "OK")
    return THandover::Delivered;
  // A short or other reply, including none at all, counts as NoAnswer.
  return reply == "NO" ? THandover::Refused : THandover::NoAnswer;
}
