#include "KSW_HttpFetch.h"
#include "Unit_UpdateInfo.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// A small HTTP server on the loopback address: answers each path with a fixed status and body,
// or not at all for "/schweigt".
class TLoopbackServer : public QTcpServer {
public:
  QMap<QString, QPair<int, QByteArray>> Pages;
  QList<QByteArray> Requests;

  TLoopbackServer()
  {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = nextPendingConnection())
        connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
    });
  }
  QUrl Url(const QString &path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path)); }

private:
  void Answer(QTcpSocket *s)
  {
    const QByteArray request = s->readAll();
    Requests << request;
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    if (path == QLatin1String("/schweigt"))
      return;
    const auto page = Pages.value(path, {404, QByteArray("nicht gefunden")});
    s->write("HTTP/1.1 " + QByteArray::number(page.first) + " X\r\nContent-Length: " + QByteArray::number(page.second.size())
             + "\r\nConnection: close\r\n\r\n" + page.second);
    s->disconnectFromHost();
  }
};
}  // namespace

class TestUpdateInfo : public QObject {
  Q_OBJECT
private slots:
  void serverFiles_data()
  {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("same version with blanks") << QByteArray("1.1   \r\nNichts Neues\r\n") << false << "1.1" << QStringList{"Nichts Neues"};
    QTest::newRow("newer with three lines") << QByteArray("1.2\r\nNeu: A\r\nNeu: B\r\nNeu: C\r\n") << true << "1.2"
                                           << QStringList{"Neu: A", "Neu: B", "Neu: C"};
    QTest::newRow("version line only") << QByteArray("1.2") << true << "1.2" << QStringList();
    QTest::newRow("empty file") << QByteArray() << true << "" << QStringList();
    QTest::newRow("older version counts as other") << QByteArray("1.0\n") << true << "1.0" << QStringList();
    QTest::newRow("lone CR and LF endings") << QByteArray("2.0\rA\nB") << true << "2.0" << QStringList{"A", "B"};
  }
  void serverFiles()
  {
    QFETCH(QByteArray, body);
    QFETCH(bool, differs);
    QFETCH(QString, version);
    QFETCH(QStringList, lines);
    TLoopbackServer server;
    server.Pages[QStringLiteral("/infos/tallivo.txt")] = {200, body};
    const THttpResult r = HttpGet(server.Url(QStringLiteral("/infos/tallivo.txt")), {{"Accept", "text/html, */*"}}, 3000);
    QVERIFY2(r.Ok, qPrintable(r.Error));
    QVERIFY(server.Requests.first().startsWith("GET /infos/tallivo.txt HTTP/1.1"));
    QVERIFY(server.Requests.first().contains("Accept: text/html, */*"));
    TUpdateInfo info;
    QVERIFY(ParseUpdateInfo(r.Body, info));
    QCOMPARE(info.VersionDiffers, differs);
    QCOMPARE(info.Version, version);
    QCOMPARE(info.HasVersionLine, !body.isEmpty());
    QCOMPARE(info.InfoLines, lines);
  }

  void failures()
  {
    TLoopbackServer server;
    const THttpResult missing = HttpGet(server.Url(QStringLiteral("/infos/tallivo.txt")), {}, 3000);
    QVERIFY(!missing.Ok);
    QCOMPARE(missing.Status, 404);
    const THttpResult silent = HttpGet(server.Url(QStringLiteral("/schweigt")), {}, 300);
    QVERIFY(!silent.Ok);
    TUpdateInfo info;
    QVERIFY(!ParseUpdateInfo(QByteArray("1.2\n\x00\x01\x02", 7), info));
    QVERIFY(!ParseUpdateInfo(QByteArray("1.2\n\xff\xfe"), info));
  }

  void serverAddressCanBeReplaced()
  {
    qputenv("TALLIVO_SERVER", "http://127.0.0.1:8080/");
    QCOMPARE(MakerUrl(QStringLiteral("/infos/tallivo.txt")), QStringLiteral("http://127.0.0.1:8080/infos/tallivo.txt"));
    qunsetenv("TALLIVO_SERVER");
    QVERIFY(MakerBaseUrl().startsWith(QStringLiteral("https://")));
  }
};

QTEST_GUILESS_MAIN(TestUpdateInfo)
#include "test_updateinfo.moc"
