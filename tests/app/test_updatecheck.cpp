#include "KSWDsgMemo.h"
#include "KSW_Shell.h"
#include "TestHttpServer.h"
#include "TestSupport.h"
#include "Unit_DLG_UpdateCheck.h"
#include "Unit_UpdateInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestUpdateCheck : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    TDLG_UpdateCheck::TimeoutMs = 800;
  }

  void check_data()
  {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("messages");
    const QStringList failed{"Es konnte kein Update-Check durchgeführt werden!"};
    QTest::newRow("same version") << 200 << QByteArray("1.1  \r\n") << false << false << "Aktuelle Version: 1.1" << ""
                                  << QStringList{"Ihre Programmversion ist aktuell."};
    QTest::newRow("newer, three lines") << 200 << QByteArray("1.2\r\nA\r\nB\r\nC") << false << true << "Aktuelle Version: 1.2"
                                        << "A\nB\nC" << QStringList();
    QTest::newRow("version only") << 200 << QByteArray("1.2") << false << true << "Aktuelle Version: 1.2" << "" << QStringList();
    QTest::newRow("empty file") << 200 << QByteArray() << false << true << "Aktuelle Version:" << "" << QStringList();
    QTest::newRow("older") << 200 << QByteArray("1.0") << false << true << "Aktuelle Version: 1.0" << "" << QStringList();
    QTest::newRow("not found") << 404 << QByteArray("weg") << false << false << "Aktuelle Version:" << "" << failed;
    QTest::newRow("no answer") << 200 << QByteArray() << true << false << "Aktuelle Version:" << "" << failed;
    QTest::newRow("not text") << 200 << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false << false << "Aktuelle Version:" << ""
                              << failed;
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
    TDLG_UpdateCheck dlg(nullptr, updateOK, disconnect);
    QCOMPARE(updateOK, shown);
    QCOMPARE(dlg.Label_AppVersion->text(), QStringLiteral("Installierte Version: 1.1 (64-bit)"));
    QCOMPARE(dlg.Label_UpdateVersion->text(), label);
    QCOMPARE(dlg.Memo_UpdateInfo->toPlainText(), memo);
    QCOMPARE(msgs.Texts(), messages);
  }

  // Enter must not send anyone to the web; the buttons that open pages need a click.
  void enterClosesAndButtonsOpenPages()
  {
    TTestHttpServer server;
    server.Body = "1.2\r\nNeu";
    qputenv("TALLIVO_SERVER", server.BaseUrl().toUtf8());
    QStringList opened;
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
    QCOMPARE(opened, QStringList({DownloadUrl(), server.BaseUrl() + "/tallivo.htm"}));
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
