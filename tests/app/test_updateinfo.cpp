#include "KSW_HttpFetch.h"
#include "TestHttpServer.h"
#include "Unit_UpdateInfo.h"

#include <QtTest>

// Reading the update information and fetching it; the dialog's own cases are in test_updatecheck.
class TestUpdateInfo : public QObject {
  Q_OBJECT
private slots:
  void lines_data()
  {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("same version with blanks") << QByteArray("1.1   \r\nNichts Neues\r\n") << false << "1.1" << QStringList{"Nichts Neues"};
    QTest::newRow("final line break ends the last line") << QByteArray("1.2\r\nA\r\n") << true << "1.2" << QStringList{"A"};
    QTest::newRow("empty file") << QByteArray() << true << "" << QStringList();
    QTest::newRow("lone CR and LF endings") << QByteArray("2.0\rA\nB") << true << "2.0" << QStringList{"A", "B"};
    QTest::newRow("UTF-8") << QByteArray("1.2\nGr\xc3\xb6\xc3\x9f" "ere Fenster \xe2\x82\xac") << true << "1.2"
                           << QStringList{"Größere Fenster €"};
    QTest::newRow("Windows-1252") << QByteArray("1.2\r\nGr\xf6\xdf" "ere Fenster \x80\r\n") << true << "1.2"
                                  << QStringList{"Größere Fenster €"};
  }
  void lines()
  {
    QFETCH(QByteArray, body);
    QFETCH(bool, differs);
    QFETCH(QString, version);
    QFETCH(QStringList, lines);
    TUpdateInfo info;
    QVERIFY(ParseUpdateInfo(body, info));
    QCOMPARE(info.VersionDiffers, differs);
    QCOMPARE(info.Version, version);
    QCOMPARE(info.HasVersionLine, !body.isEmpty());
    QCOMPARE(info.InfoLines, lines);
  }

  void bodyThatIsNoText()
  {
    TUpdateInfo info;
    QVERIFY(!ParseUpdateInfo(QByteArray("1.2\n\x00\x01\x02", 7), info));
  }

  void downloadOpensWhatThisSystemCanUse()
  {
    qputenv("TALLIVO_SERVER", "http://127.0.0.1:8080");
#ifdef Q_OS_WIN
    QCOMPARE(DownloadUrl(), QStringLiteral("http://127.0.0.1:8080/downloads/Tallivo_64bit_Setup.exe"));
#else
    QCOMPARE(DownloadUrl(), QStringLiteral("http://127.0.0.1:8080/download.htm"));
#endif
    qunsetenv("TALLIVO_SERVER");
  }

  void fetchSendsOneGetWithItsHeaders()
  {
    TTestHttpServer server;
    server.Body = "1.2";
    const THttpResult r = HttpGet(QUrl(server.BaseUrl() + "/infos/tallivo.txt"), {{"Accept", "text/html, */*"}}, 3000);
    QVERIFY2(r.Ok, qPrintable(r.Error));
    QCOMPARE(r.Body, QByteArray("1.2"));
    QCOMPARE(server.Requests.size(), 1);
    QVERIFY(server.Requests.first().startsWith("GET /infos/tallivo.txt HTTP/1.1"));
    QVERIFY(server.Requests.first().contains("Accept: text/html, */*"));
  }

  void fetchFailures()
  {
    TTestHttpServer server;
    server.Status = 404;
    const THttpResult missing = HttpGet(QUrl(server.BaseUrl() + "/infos/tallivo.txt"), {}, 3000);
    QVERIFY(!missing.Ok);
    QCOMPARE(missing.Status, 404);
    server.Silent = true;
    QVERIFY(!HttpGet(QUrl(server.BaseUrl() + "/infos/tallivo.txt"), {}, 300).Ok);
  }

  void serverAddressCanBeReplaced()
  {
    qputenv("TALLIVO_SERVER", "http://127.0.0.1:8080/");
    QCOMPARE(MakerUrl(QStringLiteral("/infos/tallivo.txt")), QStringLiteral("http://127.0.0.1:8080/infos/tallivo.txt"));
    qunsetenv("TALLIVO_SERVER");
    QVERIFY(MakerBaseUrl().startsWith(QStringLiteral("https://")));
    // The server from the settings file, unless the environment names another.
    SetMakerServer(QStringLiteral("http://127.0.0.1:9090//"));
    QCOMPARE(MakerBaseUrl(), QStringLiteral("http://127.0.0.1:9090"));
    qputenv("TALLIVO_SERVER", "http://127.0.0.1:8080");
    QCOMPARE(MakerBaseUrl(), QStringLiteral("http://127.0.0.1:8080"));
    qunsetenv("TALLIVO_SERVER");
    SetMakerServer(QString());
    QVERIFY(MakerBaseUrl().startsWith(QStringLiteral("https://")));
  }
};

QTEST_GUILESS_MAIN(TestUpdateInfo)
#include "test_updateinfo.moc"
