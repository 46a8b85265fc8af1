// The printer list from a private CUPS scheduler: names and default as the scheduler has them, and a
// stopped scheduler answered by the time limit instead of waiting for it.

#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "TestCups.h"
#include "TestSupport.h"

#include <QtTest>

class TestPrinters : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    // The scheduler comes first: the CUPS library keeps the server it talked to first.
    QString error;
    QVERIFY2(FCups.Start(&error), qPrintable(error));
    UsePrivateHome();
    SetPrinterListHandler(nullptr);
    // Print system lookups give up after 500 ms, which the frozen scheduler test depends on.
    SetPrintSystemTimeLimit(500);
    // Beta is added before Alpha, so the expected Alpha, Beta order is not just the order of
    // adding.
    QVERIFY2(FCups.AddQueue(QStringLiteral("Beta")), qPrintable(FCups.Log()));
    QVERIFY2(FCups.AddQueue(QStringLiteral("Alpha")), qPrintable(FCups.Log()));
    // lpadmin -d makes Beta the scheduler's default.
    TTestCups::Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Beta")});
  }
  void cleanupTestCase() { FCups.Stop(); }
  // Thawed after every test so a failing freeze test does not leave the scheduler stopped for the
  // next.
  void cleanup() { FCups.Thaw(); }

  void listsTheSchedulersPrinters()
  {
    const TPrinterList list = Printers();
    QVERIFY(list.Answered);
    QCOMPARE(list.Names, QStringList({QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    QCOMPARE(list.DefaultName, QStringLiteral("Beta"));
    // Beta stands at position 1 in Alpha, Beta.
    QCOMPARE(DefaultPrinterIndex(list), 1);
    QVERIFY(PrinterMissingReason(QStringLiteral("Alpha")).isEmpty());
    QCOMPARE(PrinterMissingReason(QStringLiteral("Gamma")), QStringLiteral("Der Drucker \"Gamma\" ist nicht mehr verfügbar."));
  }

  void stoppedSchedulerIsAnsweredByTheTimeLimit()
  {
    FCups.Freeze();
    const TPrinterList list = Printers();
    QVERIFY2(!list.Answered, "the lookup waited for the stopped scheduler");
    QVERIFY(list.Names.isEmpty());
    QVERIFY(!HasPrinter());
    // The silent print system's text follows the usual message after a blank line.
    QCOMPARE(PrinterMissingReason(QStringLiteral("Alpha")),
             QStringLiteral("Der Drucker \"Alpha\" ist nicht mehr verfügbar.\n\n") + PrintSystemSilentText());
    // A printer object not made yet is not asked of the stopped scheduler either.
    QVERIFY(!PrinterObject(QStringLiteral("Beta")));
    QString error;
    QVERIFY(!PrinterForJob(QStringLiteral("Beta"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("Der Drucker \"Beta\" ist nicht mehr verfügbar.")), qPrintable(error));
    FCups.Thaw();
    // Once thawed, the same lookups are answered again.
    QVERIFY(Printers().Answered);
    QVERIFY(PrinterObject(QStringLiteral("Beta")));
  }

  void proposedPrinterFollowsTheName_data()
  {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("proposed");
    const QStringList three{"Alpha", "Beta", "Gamma"};
    // The stored name finds Gamma at position 2 even though the stored position says 1.
    QTest::newRow("name wins over a shifted position") << three << "Gamma" << 1 << "Gamma" << 2;
    QTest::newRow("no name: the position") << three << "" << 1 << "Beta" << 1;
    // No name and position 7 in a three-name list: nothing chosen, the first entry proposed.
    QTest::newRow("no name, position outside") << three << "" << 7 << "" << 0;
    QTest::newRow("named printer gone") << three << "Delta" << 1 << "" << 0;
    // With no printers at all nothing can be proposed: -1.
    QTest::newRow("no printers") << QStringList() << "Beta" << 1 << "" << -1;
  }
  void proposedPrinterFollowsTheName()
  {
    QFETCH(QStringList, names);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, chosen);
    QFETCH(int, proposed);
    // A list with the test's names and no default.
    const TPrinterList list{names, QString()};
    QCOMPARE(ChosenPrinterName(list, name, index), chosen);
    QCOMPARE(ProposedPrinterIndex(list, name, index), proposed);
  }

private:
  TTestCups FCups;
};

QTEST_MAIN(TestPrinters)
#include "test_printers.moc"
