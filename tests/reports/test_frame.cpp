// The reports view driven offscreen: build from a book, options kept for the run, the PDF command.

#include "TestBook.h"
#include "TestClock.h"
#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWPeriodPanel.h"
#include "KSW_PageSurface.h"
#include "TestPrinters.h"
#include "TestSupport.h"
#include "Unit_Frame_Berichte.h"
#include "Unit_Frame_Berichte_Optionen.h"
#include "Unit_Func_Format.h"
#include "Unit_Var.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {
// Extracts the PDF text with the external pdftotext tool, waiting up to 30 seconds. If the tool is
// absent or fails, the result is empty and the content checks fail.
QString PdfText(const QString &file)
{
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Kind 1 (Aktiva) holds Konten:Girokonto with 1234.5, and kind 4 holds Miete with 700, so an
// Aktiva report must not show Miete.
void FillBook(TTestBook &b)
{
  b.Kategorie(QStringLiteral("KT000001"), "", 1, QStringLiteral("Konten"));
  b.Kategorie(QStringLiteral("KT000002"), QStringLiteral("KT000001"), 1, QStringLiteral("Girokonto"));
  b.Kategorie(QStringLiteral("KT000003"), "", 4, QStringLiteral("Miete"));
  b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000002"), QStringLiteral("2025-03-01"), 1, QStringLiteral("a"), QStringLiteral("1234.5"));
  b.Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000003"), QStringLiteral("2025-03-01"), 4, QStringLiteral("b"), QStringLiteral("700"));
}

// The values as at start: the report of 2025.
TProgramValues StartValues()
{
  TProgramValues v;
  v.BerichtEinstellungen.Von = QStringLiteral("01.01.2025");
  v.BerichtEinstellungen.Bis = QStringLiteral("31.12.2025");
  return v;
}
}  // namespace

class TestBerichteFrame : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    ApplyFormatSettings();
  }

  void buildsAndKeepsOptions()
  {
    TProgramValues values = StartValues();
    // No printers and the date fixed at 2025-06-01, so "current year" is 2025.
    TFixedPrinters none;
    TFixedClock clock(QDate(2025, 6, 1));
    TTestBook b;
    FillBook(b);
    {
      TFrame_Berichte f(nullptr, values);
      f.Load(b.Db);
      QCOMPARE(f.Surface->Pages(), 1);
      QCOMPARE(f.VCap_Berichte->Caption(), QStringLiteral("Aktiva | Aktuelles Jahr"));
      // No printer: print stays off, the PDF command works.
      QVERIFY(!f.TB_Bericht_Print->isEnabled());
      QVERIFY(f.TB_Bericht_Save->isEnabled());
      QVERIFY(!f.Panel_Optionen->Zeitraum->Edit_Zeitraum_Vom->isEnabled());
      QCOMPARE(f.Panel_Optionen->Zeitraum->Edit_Zeitraum_Vom->PickerEditStyle(), pesFlat);

      f.Panel_Optionen->ComboBox_Buchungsart->setCurrentIndex(3);
      QCOMPARE(f.VCap_Berichte->Caption(), QStringLiteral("Ausgaben | Aktuelles Jahr"));
      f.Panel_Optionen->Zeitraum->ComboBox_Zeitraum->setCurrentIndex(5);
      QVERIFY(f.Panel_Optionen->Zeitraum->Edit_Zeitraum_Vom->isEnabled());
      // "vom" after "bis": "bis" becomes one month after "vom".
      TKSWDatePickerEdit *vom = f.Panel_Optionen->Zeitraum->Edit_Zeitraum_Vom;
      vom->home(false);
      // "vom" becomes 15.02.2026, after the current "bis" of 31.12.2025, so the frame moves "bis"
      // to one month later.
      QTest::keyClicks(vom, QStringLiteral("15022026"));
      vom->FinishTyping();  // the pause after the last key
      QCOMPARE(f.Panel_Optionen->Zeitraum->Edit_Zeitraum_Bis->Text(), QStringLiteral("15.03.2026"));
    }
    // The options are read from values only after the frame is gone. A second frame built from the
    // same values must show them again.
    QCOMPARE(values.BerichtEinstellungen.Buchungsart, 3);
    QCOMPARE(values.BerichtEinstellungen.Zeitraum, 5);
    QCOMPARE(values.BerichtEinstellungen.Von, QStringLiteral("15.02.2026"));
    QCOMPARE(values.BerichtEinstellungen.Bis, QStringLiteral("15.03.2026"));

    TFrame_Berichte again(nullptr, values);
    QCOMPARE(again.Panel_Optionen->ComboBox_Buchungsart->currentIndex(), 3);
    QCOMPARE(again.Panel_Optionen->Zeitraum->ComboBox_Zeitraum->currentIndex(), 5);
    QCOMPARE(again.Panel_Optionen->Zeitraum->Edit_Zeitraum_Bis->Text(), QStringLiteral("15.03.2026"));
  }

  void savesPdfAndAsksBeforeReplacing()
  {
    TProgramValues values = StartValues();
    TFixedPrinters none;
    TFixedClock clock(QDate(2025, 6, 1));
    TTestBook b;
    FillBook(b);
    TFrame_Berichte f(nullptr, values);
    f.Load(b.Db);

    TMsgRecorder msgs;
    TFileDialogAnswers files;
    const QString name = b.Dir.filePath(QStringLiteral("Bericht_Aktiva.txt"));
    files.Answers << name;
    // The dialog is offered "Bericht_Aktiva", and an answer ending in .txt is saved with ".pdf"
    // added.
    f.TB_Bericht_SaveClick();
    QCOMPARE(files.Requests.size(), 1);
    QCOMPARE(files.Requests.first().FileName, QStringLiteral("Bericht_Aktiva"));
    const QString pdf = name + QStringLiteral(".pdf");
    QVERIFY(QFile::exists(pdf));
    const QString text = PdfText(pdf);
    for (const QString &t : {QStringLiteral("Vermögensbericht"), QStringLiteral("Vermögensbuch: test.kxb"),
                             QStringLiteral("Zeitraum 01.01.2025 bis 31.12.2025"), QStringLiteral("Konten:Girokonto"),
                             QStringLiteral("1.234,50"), QStringLiteral("Gesamtsumme")})
      QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing in:\n") + text));
    QVERIFY(!text.contains(QStringLiteral("Miete")));

    // An existing file is replaced only on "Ja".
    QFile::resize(pdf, 10);
    msgs.TextAnswers.insert(QStringLiteral("existiert bereits"), mbNo);
    files.Answers << pdf;
    f.TB_Bericht_SaveClick();
    QCOMPARE(QFileInfo(pdf).size(), qint64(10));
    QVERIFY(msgs.Texts().last().contains(QStringLiteral("Überschreiben?")));
  }

  // After a failed query the view shows what was asked for, and offers no output of a report it
  // does not hold; the next good build brings everything back.
  void failedQueryShowsTheRequestAndKeepsOutputOff()
  {
    TProgramValues values = StartValues();
    TFixedPrinters printers({QStringLiteral("Buero")});
    TFixedClock clock(QDate(2025, 6, 1));
    TTestBook b;
    FillBook(b);
    TFrame_Berichte f(nullptr, values);
    f.Load(b.Db);
    QVERIFY(f.TB_Bericht_Save->isEnabled());
    QVERIFY(f.TB_Bericht_Print->isEnabled());

    TMsgRecorder msgs;
    TFileDialogAnswers files;
    // Renaming the bookings table makes the next build's query fail. That build shows one message
    // and leaves the surface idle with only the header.
    b.Db.Exec(QStringLiteral("ALTER TABLE tab_buchungen RENAME TO weg"));
    f.Panel_Optionen->ComboBox_Buchungsart->setCurrentIndex(3);
    QCOMPARE(msgs.Messages.size(), 1);
    QVERIFY(!f.Surface->IsBusy());
    QCOMPARE(f.VCap_Berichte->Caption(), QStringLiteral("Ausgaben | Aktuelles Jahr"));
    QStringList shown;
    for (const TPageRecord &r : f.Surface->Document().Page(0))
      shown << r.Str;
    QVERIFY2(shown.contains(QStringLiteral("Buchungsart: Ausgaben")), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(!shown.contains(QStringLiteral("Gesamtsumme")));
    QVERIFY(!f.TB_Bericht_Save->isEnabled());
    QVERIFY(!f.TB_Bericht_Print->isEnabled());
    // The keys and commands check the state when they run: no file is asked for or written.
    files.Answers << b.Dir.filePath(QStringLiteral("leer.pdf"));
    // Both the action and the direct click handler must do nothing while no report is held.
    f.TB_Bericht_Save->trigger();
    f.TB_Bericht_SaveClick();
    QVERIFY(files.Requests.isEmpty());
    QVERIFY(!QFile::exists(b.Dir.filePath(QStringLiteral("leer.pdf"))));

    b.Db.Exec(QStringLiteral("ALTER TABLE weg RENAME TO tab_buchungen"));
    // Once the table is back, a direct rebuild turns save and print on again, since one printer is
    // set up.
    f.ErstelleBericht();
    QVERIFY(f.TB_Bericht_Save->isEnabled());
    QVERIFY(f.TB_Bericht_Print->isEnabled());
  }

  // A change that arrives while a build runs (the date field finishing, say) is built after it.
  void changeDuringABuildIsBuiltAfterIt()
  {
    TProgramValues values = StartValues();
    TFixedPrinters none;
    TFixedClock clock(QDate(2025, 6, 1));
    TTestBook b;
    // Enough rows for a second page, so the surface lets events through while it builds.
    for (int i = 1; i <= 80; ++i) {
      const QString id = QStringLiteral("KT%1").arg(i, 6, 10, QLatin1Char('0'));
      b.Kategorie(id, "", 1, QStringLiteral("Konto %1").arg(i));
      b.Buchung(QStringLiteral("BU%1").arg(i, 6, 10, QLatin1Char('0')), id, QStringLiteral("2025-03-01"), 1,
                QStringLiteral("a"), QStringLiteral("10"));
    }
    b.Kategorie(QStringLiteral("KT000900"), "", 4, QStringLiteral("Miete"));
    b.Buchung(QStringLiteral("BU000900"), QStringLiteral("KT000900"), QStringLiteral("2025-03-01"), 4,
              QStringLiteral("b"), QStringLiteral("700"));
    TFrame_Berichte f(nullptr, values);
    bool changed = false;
    // When the second page appears during the first build, switches once to kind 3. The later
    // checks expect only the Ausgaben report on a single page, with Miete and without Konto 1.
    connect(f.Surface, &TPageSurface::Changed, &f, [&] {
      if (f.Surface->IsBusy() && f.Surface->Document().Count() == 2 && !changed) {
        changed = true;
        f.Panel_Optionen->ComboBox_Buchungsart->setCurrentIndex(3);
      }
    });
    f.Load(b.Db);
    QVERIFY(changed);
    // The rebuild comes after the running build ends, so the results are polled.
    QTRY_COMPARE(f.VCap_Berichte->Caption(), QStringLiteral("Ausgaben | Aktuelles Jahr"));
    QTRY_COMPARE(f.Surface->Pages(), 1);
    QTRY_VERIFY(f.TB_Bericht_Save->isEnabled());
    QStringList shown;
    for (const TPageRecord &r : f.Surface->Document().Page(0))
      shown << r.Str;
    QVERIFY(shown.contains(QStringLiteral("Miete")));
    QVERIFY(!shown.contains(QStringLiteral("Konto 1")));
  }
};

QTEST_MAIN(TestBerichteFrame)
#include "test_frame.moc"
