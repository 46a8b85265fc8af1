// The printer check after the window shows, against a private CUPS scheduler: the stored printer is known by its
// name, and a stopped scheduler is named after the time limit instead of stopping the start.

#include "KSW_Printers.h"
#include "TestCups.h"
#include "TestSupport.h"
#include "Unit_IniFile.h"
#include "Unit_Tallivo.h"
#include "Unit_Var.h"

#include <QtTest>

class TestPrintSystem : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    // The scheduler comes first: the CUPS library keeps the server it talked to first.
    QString error;
    QVERIFY2(FCups.Start(&error), qPrintable(error));
    QVERIFY2(FCups.AddQueue(QStringLiteral("Erster")), qPrintable(FCups.Log()));
    QVERIFY2(FCups.AddQueue(QStringLiteral("Zweiter")), qPrintable(FCups.Log()));
    SetPrinterListHandler(nullptr);
    SetPrintSystemTimeLimit(500);
  }
  void cleanupTestCase() { FCups.Stop(); }
  void init()
  {
    UsePrivateHome();
    TMsgRecorder msgs;
    TForm_Tallivo first;
    QVERIFY(first.Start());
    first.close();
    TIniFile(ProgramSettingsFile()).WriteInteger("PRINTER", "Index", 1);
  }
  void cleanup() { FCups.Thaw(); }

  void storedPrinterIsKnownByItsName()
  {
    TMsgRecorder msgs;
    TForm_Tallivo w;
    QVERIFY(w.Start());
    w.show();
    QTRY_VERIFY(w.PrintersChecked());
    QCOMPARE(w.Values().PrinterIndex, 1);
    QCOMPARE(w.Values().PrinterName, QStringLiteral("Zweiter"));
    QVERIFY(!msgs.Texts().contains(PrintSystemSilentText()));
  }

  void stoppedPrintSystemIsNamedAndTheChoiceKept()
  {
    FCups.Freeze();
    TMsgRecorder msgs;
    {
      TForm_Tallivo w;
      QVERIFY(w.Start());
      w.show();
      QTRY_VERIFY_WITH_TIMEOUT(w.PrintersChecked(), 15000);
      QVERIFY2(msgs.Texts().contains(PrintSystemSilentText()), qPrintable(msgs.Texts().join('\n')));
      QVERIFY(!msgs.Texts().join('\n').contains(QStringLiteral("Es wurde kein Drucker gefunden!")));
      QCOMPARE(w.Values().PrinterIndex, 1);
      QVERIFY(w.Values().PrinterName.isEmpty());
      w.close();
    }
    QCOMPARE(TIniFile(ProgramSettingsFile()).ReadInteger("PRINTER", "Index", -1), 1);
  }

private:
  TTestCups FCups;
};

QTEST_MAIN(TestPrintSystem)
#include "test_printsystem.moc"
