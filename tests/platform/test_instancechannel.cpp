/*
 * Tests the channel a second start uses to pass a file path to an already running copy over a
 * local socket. Each test makes a TInstanceServer on a socket in a temporary folder, calls Listen,
 * then sends through HandOverToRunningInstance or a raw QLocalSocket and counts the Requested
 * signal with a QSignalSpy. The handover call blocks, so SendWhileServing runs it on another
 * thread while this thread's event loop lets the server accept and answer. Raw requests are a
 * four-byte big-endian length followed by that many bytes, as Header builds them.
 */
#include "KSW_InstanceChannel.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <future>

// Registers THandover with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(THandover)

class TestInstanceChannel : public QObject {
  Q_OBJECT

  // The blocking client runs in another thread while this one's event loop serves the server.
  static THandover SendWhileServing(const QString &socket, const QString &path)
  {
    // std::launch::async forces a separate thread; the handover gets 10000 ms.
    auto sent = std::async(std::launch::async, [socket, path] { return HandOverToRunningInstance(socket, path, 10000); });
    // A zero wait only checks the future; the short qWait between checks turns this thread's event
    // loop, without which the server here would never accept and the handover would run out its
    // time.
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
      QTest::qWait(5);
    return sent.get();
  }

  static QByteArray Header(quint32 size)
  {
    // Left uninitialized because qToBigEndian writes all four bytes next.
    QByteArray header(4, Qt::Uninitialized);
    // Most significant byte first: Header(7) gives the bytes 00 00 00 07.
    qToBigEndian(size, header.data());
    return header;
  }

private slots:
  void initTestCase() { UsePrivateHome(); }

  void requestArrivesAsSent_data()
  {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("received");
    QTest::newRow("spaces and umlauts") << "/home/jörg/Meine Bücher/Vermögen Ä 2024.kxb"
                                        << "/home/jörg/Meine Bücher/Vermögen Ä 2024.kxb";
    // The "." and ".." segments are resolved: /home/a/./b/../Buch.kxb arrives as /home/a/Buch.kxb.
    QTest::newRow("cleaned") << "/home/a/./b/../Buch.kxb" << "/home/a/Buch.kxb";
    // An empty path is still delivered and arrives as an empty string.
    QTest::newRow("nothing: to the front") << "" << "";
  }
  void requestArrivesAsSent()
  {
    QFETCH(QString, path);
    QFETCH(QString, received);
    QTemporaryDir dir;
    TInstanceServer server(dir.filePath(QStringLiteral("Tallivo.socket")));
    QVERIFY2(server.Listen(), qPrintable(server.ErrorText()));
    // Only the owner may reach the socket.
    QCOMPARE(QFileInfo(server.SocketPath()).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                                                | QFile::WriteOther),
             QFile::Permissions());
    QSignalSpy spy(&server, &TInstanceServer::Requested);
    QCOMPARE(SendWhileServing(server.SocketPath(), path), THandover::Delivered);
    QCOMPARE(spy.count(), 1);
    // The signal's first argument is the path as the server passes it on.
    QCOMPARE(spy.at(0).at(0).toString(), received);
  }

  void untrustedInputIsRefused_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("size beyond the limit")
      << Header(MaxInstanceRequestBytes + 1) + QByteArray(MaxInstanceRequestBytes + 1, 'a') << QByteArray("NO");
    // The largest possible size with no data behind it must still be answered "NO".
    QTest::newRow("huge size, no data") << Header(0xffffffffu) << QByteArray("NO");
    QTest::newRow("no UTF-8") << Header(7) + QByteArray("/tmp/\xff\xfe") << QByteArray("NO");
    // The explicit length keeps the embedded NUL; 9 bytes match the header.
    QTest::newRow("NUL inside") << Header(9) + QByteArray("/tmp/a\0b", 9) << QByteArray("NO");
    QTest::newRow("relative path") << EncodeInstanceRequest(QStringLiteral("Buch.kxb")) << QByteArray("NO");
    QTest::newRow("two paths in one connection")
      << EncodeInstanceRequest(QStringLiteral("/a.kxb")) + EncodeInstanceRequest(QStringLiteral("/b.kxb")) << QByteArray("NO");
    // The header promises 20 bytes but 5 arrive: the server drops the connection after its time
    // limit without a reply.
    QTest::newRow("cut short: dropped after the time limit") << Header(20) + QByteArray("/tmp/") << QByteArray();
  }
  void untrustedInputIsRefused()
  {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, reply);
    QTemporaryDir dir;
    TInstanceServer server(dir.filePath(QStringLiteral("Tallivo.socket")));
    // 300 ms keeps the cut-short case quick.
    server.SetRequestTimeLimit(300);
    QVERIFY(server.Listen());
    QSignalSpy spy(&server, &TInstanceServer::Requested);
    QLocalSocket peer;
    peer.connectToServer(server.SocketPath());
    QVERIFY(peer.waitForConnected(5000));
    peer.write(bytes);
    QByteArray answer;
    // The comma expression collects bytes on every try while waiting for the disconnect; the
    // readAll after it takes what came just before.
    QTRY_VERIFY_WITH_TIMEOUT((answer += peer.readAll(), peer.state() == QLocalSocket::UnconnectedState), 10000);
    answer += peer.readAll();
    QCOMPARE(answer, reply);
    // No refused request may reach the Requested signal.
    QCOMPARE(spy.count(), 0);
    // The server goes on taking good requests.
    QCOMPARE(SendWhileServing(server.SocketPath(), QStringLiteral("/tmp/Buch.kxb")), THandover::Delivered);
    QCOMPARE(spy.count(), 1);
  }

  void silentOrMissingCopyIsNoAnswer()
  {
    QTemporaryDir dir;
    QCOMPARE(HandOverToRunningInstance(dir.filePath(QStringLiteral("fehlt.socket")), QStringLiteral("/a.kxb"), 2000),
             THandover::NoAnswer);
    // A copy that takes the connection but never answers (its loop hangs).
    QLocalServer silent;
    QVERIFY(silent.listen(dir.filePath(QStringLiteral("still.socket"))));
    // The silent server accepts but never reads, so the 300 ms limit decides.
    QCOMPARE(HandOverToRunningInstance(silent.fullServerName(), QStringLiteral("/a.kxb"), 300), THandover::NoAnswer);
  }

  void socketLeftByACrashedRunIsReplaced()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tallivo.socket"));
    {
      // The scope closes the file, leaving a plain file where the socket goes; Listen must take
      // its place.
      QFile leftOver(path);
      QVERIFY(leftOver.open(QIODevice::WriteOnly));
    }
    TInstanceServer server(path);
    QVERIFY2(server.Listen(), qPrintable(server.ErrorText()));
    QCOMPARE(SendWhileServing(path, QStringLiteral("/tmp/Buch.kxb")), THandover::Delivered);
  }
};

QTEST_MAIN(TestInstanceChannel)
#include "test_instancechannel.moc"
