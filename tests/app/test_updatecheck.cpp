/*
 * Tests the update-check dialog against a local HTTP server whose address is passed through
 * TALLIVO_SERVER. The cases cover how the answer fills the version label and the info memo, which
 * messages appear, and whether updateOK is set. They also check that oversized or endless answers
 * are cut off and that a termination during the download closes the program normally. Finally,
 * Enter must close the dialog without opening a page. The dialog's constructor already delivers
 * the result, so each test reads labels and flags right after constructing it.
 */
#include "KSWDsgMemo.h"
#include "KSW_Shell.h"
#include "KSW_Signals.h"
#include "TestHttpServer.h"
#include "TestSupport.h"
#include "Unit_DLG_UpdateCheck.h"
#include "Unit_Tallivo.h"
#include "Unit_UpdateInfo.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <csignal>

class TestUpdateCheck : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    // The limits are static, so these 800 ms apply to every test here; the silent and trickling
    // servers fail quickly under them.
    TDLG_UpdateCheck::FetchLimits.TotalMs = 800;
    TDLG_UpdateCheck::FetchLimits.StallMs = 800;
  }
  void cleanup()
  {
    // Cleared after each test, so no later test sends requests to a server that no longer exists.
    RemoveTerminationHandler();
    qunsetenv("TALLIVO_SERVER");
  }

  void check_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // silent means the server never answers, shown is the expected updateOK, and messages are the
    // texts recorded by TMsgRecorder.
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("messages");
    const QStringList failed{"Es konnte kein Update-Check durchgeführt werden!"};
    // The trailing blanks and line break are dropped, so "1.1" matches the installed version: no
    // update is shown, only a message that the version is current.
    QTest::newRow("same version") << 200 << QByteArray("1.1  \r\n") << false << false << "Aktuelle Version: 1.1" << ""
                                  << QStringList{"Ihre Programmversion ist aktuell."};
    QTest::newRow("newer, three lines") << 200 << QByteArray("1.2\r\nA\r\nB\r\nC") << false << true << "Aktuelle Version: 1.2"
                                        << "A\nB\nC" << QStringList();
    QTest::newRow("version only") << 200 << QByteArray("1.2") << false << true << "Aktuelle Version: 1.2" << "" << QStringList();
    // An empty or older version still counts as different, so updateOK is set and the label shows
    // the bare prefix or "1.0".
    QTest::newRow("empty file") << 200 << QByteArray() << false << true << "Aktuelle Version:" << "" << QStringList();
    QTest::newRow("older") << 200 << QByteArray("1.0") << false << true << "Aktuelle Version: 1.0" << "" << QStringList();
    // A 404, a silent server and a body that is not text all fail the same way, with updateOK
    // false and the same message.
    QTest::newRow("not found") << 404 << QByteArray("weg") << false << false << "Aktuelle Version:" << "" << failed;
    QTest::newRow("no answer") << 200 << QByteArray() << true << false << "Aktuelle Version:" << "" << failed;
    QTest::newRow("not text") << 200 << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false << false << "Aktuelle Version:" << ""
                              << failed;
    // What the server sends is shown as written: markup neither formats nor loads a picture.
    QTest::newRow("markup") << 200 << QByteArray("1.2 <img src=\"bild.png\">\r\n<b>fett</b>") << false << true
                            << "Aktuelle Version: 1.2 <img src=\"bild.png\">" << "<b>fett</b>" << QStringList();
    // The first line is taken as the version whatever it contains, and the remaining lines go into
    // the memo.
    QTest::newRow("web page") << 200 << QByteArray("<!DOCTYPE html>\n<html><body>Wartung</body></html>") << false << true
                              << "Aktuelle Version: <!DOCTYPE html>" << "<html><body>Wartung</body></html>" << QStringList();
  }
  void check()
  {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, silent);
    QFETCH(bool, shown);
    QFETCH(QString, label);
    QFETCH(QString, memo);
    QFETCH(QStringList, messages);
    TTestHttpServer server;
    server.Status = status;
    server.Body = body;
    server.Silent = silent;
    qputenv("TALLIVO_SERVER", server.BaseUrl().toUtf8());
    TMsgRecorder msgs;
    bool updateOK = false, disconnect = false;
    // updateOK and disconnect are passed by reference and written during construction.
    TDLG_UpdateCheck dlg(nullptr, updateOK, disconnect);
    QCOMPARE(updateOK, shown);
    QCOMPARE(dlg.Label_AppVersion->text(), QStringLiteral("Installierte Version: 1.1 (64-bit)"));
    QCOMPARE(dlg.Label_UpdateVersion->text(), label);
    // Plain text format is what keeps the markup rows literal instead of rendered.
    QCOMPARE(dlg.Label_UpdateVersion->textFormat(), Qt::PlainText);
    QCOMPARE(dlg.Memo_UpdateInfo->toPlainText(), memo);
    QCOMPARE(msgs.Texts(), messages);
  }

  // Answers without end or too large for a version file: the check stops taking them in and says
  // that it failed.
  void answersBeyondTheLimits_data()
  {
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("500 MB announced") << qint64(500000000) << QByteArray(65536, '0') << 0;
    // An announced length of −1 sends no length header; each piece is 64 KiB, so only the size
    // limit stops the stream.
    QTest::newRow("endless stream") << qint64(-1) << QByteArray("1.2\n").repeated(16384) << 0;
    QTest::newRow("binary stream") << qint64(-1) << QByteArray(65536, '\0') << 0;
    // One byte every 50 ms never exceeds the size limit; only the 800 ms limit ends it.
    QTest::newRow("trickle without end") << qint64(-1) << QByteArray("1") << 50;
  }
  void answersBeyondTheLimits()
  {
    QFETCH(qint64, announced);
    QFETCH(QByteArray, piece);
    QFETCH(int, pauseMs);
    TTestHttpServer server;
    server.Piece = [piece](int) { return piece; };
    server.AnnouncedLength = announced;
    server.PauseMs = pauseMs;
    qputenv("TALLIVO_SERVER", server.BaseUrl().toUtf8());
    TMsgRecorder msgs;
    // Starts true, so the check must actively set it false on failure.
    bool updateOK = true, disconnect = false;
    TDLG_UpdateCheck dlg(nullptr, updateOK, disconnect);
    QVERIFY(!updateOK);
    QCOMPARE(msgs.Texts(), QStringList{"Es konnte kein Update-Check durchgeführt werden!"});
    QCOMPARE(dlg.Label_UpdateVersion->text(), QStringLiteral("Aktuelle Version:"));
    // Retried because the server notices the dropped connection only when it next writes or reads.
    QTRY_VERIFY(server.ClientLeftEarly);
  }

  // A termination signal during the download drops it; the program then closes the normal way,
  // with its settings written, and tells no one about the check it gave up.
  void terminationDuringTheDownloadClosesTheProgram()
  {
    QFile::remove(ProgramSettingsFile());
    TTestHttpServer server;
    // About 5 seconds of answer, far within the time limit set here.
    server.Piece = [](int n) { return n < 100 ? QByteArray(n == 0 ? "1.2\n" : "Zeile\n") : QByteArray(); };
    server.PauseMs = 50;
    qputenv("TALLIVO_SERVER", server.BaseUrl().toUtf8());
    // The limits are restored before any QVERIFY, so a failing check cannot leave the 60 s limits
    // in place for later tests.
    const THttpLimits saved = TDLG_UpdateCheck::FetchLimits;
    TDLG_UpdateCheck::FetchLimits.TotalMs = 60000;
    TDLG_UpdateCheck::FetchLimits.StallMs = 60000;
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.show();
    msgs.Clear();
    InstallTerminationHandler([&w] { w.RequestTermination(); });
    bool commandReturned = false;
    QTimer::singleShot(0, &w, [&] {
      // Raised 300 ms after the command starts, while the download is still receiving pieces.
      QTimer::singleShot(300, [] { std::raise(SIGTERM); });
      w.mHilfe_Update->trigger();
      commandReturned = true;
    });
    QSignalSpy closedSpy(&w, &TForm_Tallivo::Closed);
    const bool closed = closedSpy.wait(30000);
    TDLG_UpdateCheck::FetchLimits = saved;
    QVERIFY(closed);
    QVERIFY(commandReturned);
    QVERIFY2(server.ClientLeftEarly, qPrintable(QString::number(server.PiecesSent)));
    // Fewer than 100 pieces sent shows that the download broke off instead of running to its end.
    QVERIFY(server.PiecesSent < 100);
    QCOMPARE(msgs.Texts(), QStringList());
    QVERIFY(QFile::exists(ProgramSettingsFile()));
    QVERIFY(!w.Connection().IsOpen());
  }

  // Enter must not send anyone to the web; the buttons that open pages need a click.
  void enterClosesAndButtonsOpenPages()
  {
    TTestHttpServer server;
    server.Body = "1.2\r\nNeu";
    qputenv("TALLIVO_SERVER", server.BaseUrl().toUtf8());
    QStringList opened;
    // Records each path instead of opening it, and reports success.
    SetShellHandler([&opened](TShellVerb, const QString &path) {
      opened << path;
      return true;
    });
    TMsgRecorder msgs;
    bool updateOK = false, disconnect = false;
    TDLG_UpdateCheck dlg(nullptr, updateOK, disconnect);
    QVERIFY(updateOK);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(dlg.Button_Download, Qt::LeftButton);
    QTest::mouseClick(dlg.Button_Website, Qt::LeftButton);
    // The download button opens DownloadUrl() and the website button opens the server's
    // tallivo.htm, in click order.
    QCOMPARE(opened, QStringList({DownloadUrl(), server.BaseUrl() + "/tallivo.htm"}));
    // Return must close the dialog as rejected and open nothing further, so the list stays at two
    // entries.
    QTest::keyClick(&dlg, Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(opened.size(), 2);
#ifndef Q_OS_WIN
    QVERIFY(!DownloadUrl().endsWith(QStringLiteral(".exe")));
    QVERIFY(msgs.Messages.isEmpty());
#endif
    SetShellHandler(TShellHandler());
  }
};

QTEST_MAIN(TestUpdateCheck)
#include "test_updatecheck.moc"
