/*
 * Tests reading and fetching the update information without any dialog. ParseUpdateInfo splits a
 * body into a version line and info lines and compares the version with the installed one. HttpGet
 * must send one GET with the given headers, report status and time-out failures, and stop at the
 * size and time limits of a THttpLimits. The address tests set and unset TALLIVO_SERVER
 * themselves, because it takes precedence over the server set through SetMakerServer.
 */
#include "KSW_HttpFetch.h"
#include "TestHttpServer.h"
#include "Unit_UpdateInfo.h"

#include <QtTest>

// Lets THttpFailure be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(THttpFailure)

namespace {
// Short time limits, so the cases that run into them end soon; a smaller size limit than the program's.
THttpLimits Limits()
{
  // The stall limit of 400 ms is shorter than the 1500 ms total, so a server that goes quiet fails
  // before one that trickles.
  THttpLimits limits;
  limits.TotalMs = 1500;
  limits.StallMs = 400;
  limits.MaxBytes = 100000;
  return limits;
}
}  // namespace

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
    // "1.1" with trailing blanks is trimmed to the installed version, so VersionDiffers is false.
    QTest::newRow("same version with blanks") << QByteArray("1.1   \r\nNichts Neues\r\n") << false << "1.1" << QStringList{"Nichts Neues"};
    QTest::newRow("final line break ends the last line") << QByteArray("1.2\r\nA\r\n") << true << "1.2" << QStringList{"A"};
    // An empty body parses successfully with an empty version that differs, and HasVersionLine is
    // false.
    QTest::newRow("empty file") << QByteArray() << true << "" << QStringList();
    // A lone CR and a lone LF each end a line, so "2.0\rA\nB" gives the version and two lines.
    QTest::newRow("lone CR and LF endings") << QByteArray("2.0\rA\nB") << true << "2.0" << QStringList{"A", "B"};
    QTest::newRow("UTF-8") << QByteArray("1.2\nGr\xc3\xb6\xc3\x9f" "ere Fenster \xe2\x82\xac") << true << "1.2"
                           << QStringList{"Größere Fenster €"};
    // The same text is expected as in the UTF-8 row, so bytes that are not valid UTF-8 must be
    // read as Windows-1252.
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
    // The length 7 is passed so the zero byte stays in the body; the control bytes make parsing
    // fail.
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
    const THttpResult r = HttpGet(QUrl(server.BaseUrl() + "/infos/tallivo.txt"), {{"Accept", "text/html, */*"}}, Limits());
    QVERIFY2(r.Ok, qPrintable(r.Error));
    QCOMPARE(r.Body, QByteArray("1.2"));
    QCOMPARE(server.Requests.size(), 1);
    // The server records each raw request, so the request line and the header are checked as sent.
    QVERIFY(server.Requests.first().startsWith("GET /infos/tallivo.txt HTTP/1.1"));
    QVERIFY(server.Requests.first().contains("Accept: text/html, */*"));
  }

  void fetchFailures()
  {
    TTestHttpServer server;
    server.Status = 404;
    const THttpResult missing = HttpGet(QUrl(server.BaseUrl() + "/infos/tallivo.txt"), {}, Limits());
    QVERIFY(!missing.Ok);
    QCOMPARE(missing.Failure, THttpFailure::Status);
    QCOMPARE(missing.Status, 404);
    // The same server now accepts but never answers, which must end as TimedOut rather than as a
    // status failure.
    server.Silent = true;
    const THttpResult silent = HttpGet(QUrl(server.BaseUrl() + "/infos/tallivo.txt"), {}, Limits());
    QVERIFY(!silent.Ok);
    QCOMPARE(silent.Failure, THttpFailure::TimedOut);
  }

  // Answers that would fill the memory or never end: the transfer is dropped at the size limit or
  // the time limit, and no more than the limit and one read's worth is ever taken in.
  void fetchIsBounded_data()
  {
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<THttpFailure>("failure");
    // Each piece is the unit repeated; pieces −1 means endless. For example, 65536 line breaks ×
    // 32 pieces = 2,097,152 bytes, which exceeds 100000.
    QTest::newRow("500 MB announced") << qint64(500000000) << QByteArray("0") << 65536 << -1 << 0 << THttpFailure::TooLarge;
    QTest::newRow("endless stream") << qint64(-1) << QByteArray("Neue Zeile\r\n") << 5000 << -1 << 0 << THttpFailure::TooLarge;
    QTest::newRow("2 million lines") << qint64(-1) << QByteArray("\n") << 65536 << 32 << 0 << THttpFailure::TooLarge;
    QTest::newRow("binary zeros") << qint64(-1) << QByteArray(1, '\0') << 65536 << -1 << 0 << THttpFailure::TooLarge;
    QTest::newRow("trickle without end") << qint64(-1) << QByteArray("1") << 1 << -1 << 20 << THttpFailure::TimedOut;
    QTest::newRow("head, then silence") << qint64(-1) << QByteArray("1.2\n") << 1 << -1 << 60000 << THttpFailure::TimedOut;
    // 6 bytes × 1000 × 5 pieces = 30000 bytes, within the limit, so the stream ends normally.
    QTest::newRow("streamed within the limit") << qint64(-1) << QByteArray("Zeile\n") << 1000 << 5 << 0 << THttpFailure::None;
  }
  void fetchIsBounded()
  {
    QFETCH(qint64, announced);
    QFETCH(QByteArray, unit);
    QFETCH(int, repeat);
    QFETCH(int, pieces);
    QFETCH(int, pauseMs);
    QFETCH(THttpFailure, failure);
    TTestHttpServer server;
    const QByteArray piece = unit.repeated(repeat);
    // Returns an empty piece from index pieces on, which ends the answer; with pieces −1 it never
    // ends.
    server.Piece = [piece, pieces](int n) { return pieces >= 0 && n >= pieces ? QByteArray() : piece; };
    server.PauseMs = pauseMs;
    server.AnnouncedLength = announced;
    const THttpLimits limits = Limits();
    const THttpResult r = HttpGet(QUrl(server.BaseUrl() + "/infos/tallivo.txt"), {}, limits);
    QCOMPARE(r.Failure, failure);
    QCOMPARE(r.Ok, failure == THttpFailure::None);
    // Bounded by the size limit plus one 64 KiB read: at most 100000 + 65536 = 165536 bytes taken
    // in.
    QVERIFY2(r.Received <= limits.MaxBytes + 64 * 1024, qPrintable(QString::number(r.Received)));
    if (r.Ok)
      QCOMPARE(r.Body.size(), announced >= 0 ? announced : qint64(piece.size()) * pieces);
    else
      QVERIFY(r.Body.isEmpty());
  }

  // Up to the limit the answer is whole; one byte more and it is refused.
  void sizeLimitIsExact()
  {
    TTestHttpServer server;
    THttpLimits limits = Limits();
    // Exactly 100000 bytes are accepted; appending one more, to 100001, is refused.
    server.Body = QByteArray(int(limits.MaxBytes), 'x');
    QVERIFY(HttpGet(QUrl(server.BaseUrl()), {}, limits).Ok);
    server.Body += 'x';
    QCOMPARE(HttpGet(QUrl(server.BaseUrl()), {}, limits).Failure, THttpFailure::TooLarge);
    // The same without a length in advance: counted as it arrives.
    const qint64 half = limits.MaxBytes / 2;
    // Pieces of 50000 and 50001 bytes add up to 100001, one over the limit; the next case's 50000
    // + 50000 is exactly the limit and is returned whole.
    server.Piece = [half](int n) { return n < 2 ? QByteArray(int(half) + n, 'x') : QByteArray(); };
    QCOMPARE(HttpGet(QUrl(server.BaseUrl()), {}, limits).Failure, THttpFailure::TooLarge);
    server.Piece = [half](int n) { return n < 2 ? QByteArray(int(half), 'x') : QByteArray(); };
    QCOMPARE(HttpGet(QUrl(server.BaseUrl()), {}, limits).Body.size(), 2 * half);
  }

  void serverAddressCanBeReplaced()
  {
    qputenv("TALLIVO_SERVER", "http://127.0.0.1:8080/");
    // A trailing slash on the base is joined to the path without doubling it.
    QCOMPARE(MakerUrl(QStringLiteral("/infos/tallivo.txt")), QStringLiteral("http://127.0.0.1:8080/infos/tallivo.txt"));
    qunsetenv("TALLIVO_SERVER");
    QVERIFY(MakerBaseUrl().startsWith(QStringLiteral("https://")));
    // The server from the settings file, unless the environment names another.
    SetMakerServer(QStringLiteral("http://127.0.0.1:9090//"));
    // All trailing slashes are removed from the set server, and TALLIVO_SERVER still takes
    // precedence over it.
    QCOMPARE(MakerBaseUrl(), QStringLiteral("http://127.0.0.1:9090"));
    qputenv("TALLIVO_SERVER", "http://127.0.0.1:8080");
    QCOMPARE(MakerBaseUrl(), QStringLiteral("http://127.0.0.1:8080"));
    qunsetenv("TALLIVO_SERVER");
    // An empty server returns to the default https address.
    SetMakerServer(QString());
    QVERIFY(MakerBaseUrl().startsWith(QStringLiteral("https://")));
  }
};

QTEST_GUILESS_MAIN(TestUpdateInfo)
#include "test_updateinfo.moc"
