// Printing an evaluation through a private CUPS scheduler: one landscape page, one job, the printer's
// orientation put back, nothing printed when the printer choice is cancelled.

#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "TestCups.h"
#include "TestPrinterDialog.h"
#include "TestBook.h"
#include "TestSupport.h"
#include "Unit_DLG_Printer.h"
#include "Unit_Frame_Auswertung.h"
#include "Unit_Func_Format.h"
#include "Unit_Var.h"

#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

class TestAuswertungPrint : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    // The scheduler comes first: the CUPS library keeps the server it talked to first.
    QString error;
    QVERIFY2(FCups.Start(&error), qPrintable(error));
    UsePrivateHome();
    ApplyFormatSettings();
  }
  void cleanupTestCase() { FCups.Stop(); }

  // Checks one print end to end on a fresh queue: the printer dialog is cancelled once, then
  // accepted, and the single job's PDF is checked for its text, its page count and how the page is
  // turned.
  void printsOneLandscapePage()
  {
    SetPrinterListHandler(nullptr);
    const QString queue = QStringLiteral("Tallivo_Auswertung");
    // On failure the scheduler's log is shown, since the queue setup is where a broken CUPS
    // install shows up first.
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    TProgramValues values;
    // The settings file lives in the private home set up in initTestCase, so the test never reads
    // or writes the user's own settings.
    values.SettingsFile = PrivateHome() + QStringLiteral("/Tallivo.ini");
    // The printer is chosen by index here, while refusedJobIsReported names its queue through
    // PrinterName.
    values.PrinterIndex = 0;
    values.AuswertungEinstellungen.ChartMode = 4;
    TMsgRecorder msgs;
    TTestBook b;
    // A parent category with one child and one booking of 1234.5: the print must show the path
    // "Konten:Girokonto" and the amount formatted as "1.234,50".
    b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 1, QStringLiteral("Konten"));
    b.Kategorie(QStringLiteral("KT000002"), QStringLiteral("KT000001"), 1, QStringLiteral("Girokonto"));
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000002"), QStringLiteral("2025-03-01"), 1, QStringLiteral("a"), QStringLiteral("1234.5"));
    TFrame_Auswertung f(nullptr, values);
    f.resize(900, 600);
    f.Load(b.Db);
    // Printing is only tried once the chart's print button is enabled by the loaded data.
    QVERIFY(f.TB_Chart_Print->isEnabled());

    QString title;
    // The first answer cancels the dialog; the count of completed jobs at the end, exactly one,
    // shows that this key press sent nothing.
    AnswerPrinterDialog(false, &title);
    f.SendKey(fkPrint);
    QCOMPARE(title, QStringLiteral("Drucken"));
    title.clear();
    AnswerPrinterDialog(true, &title);
    f.SendKey(fkPrint);
    QCOMPARE(title, QStringLiteral("Drucken"));
    QVERIFY2(msgs.Messages.isEmpty(), qPrintable(msgs.Texts().join('\n')));
    // The job was printed in landscape, yet the shared printer object must be back in portrait
    // afterwards.
    QCOMPARE(PrinterObject(queue)->pageLayout().orientation(), QPageLayout::Portrait);

    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("job.pdf")));
    QString error;
    // The job's output is fetched from the scheduler as a PDF, so the checks below read what CUPS
    // produced and not what the frame drew.
    QVERIFY2(FCups.SaveOutput(queue, out.fileName(), &error), qPrintable(error));
    // The "-" argument makes pdftotext write to standard output, which Run returns as text.
    const QString text = TTestCups::Run(QStringLiteral("pdftotext"), {out.fileName(), QStringLiteral("-")});
    for (const QString &t : {QStringLiteral("Aktiva nach Kategorien"), QStringLiteral("Konten:Girokonto"),
                             QStringLiteral("1.234,50"), QStringLiteral("Gesamtsumme 1.234,50")})
      QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing in:\n") + text));
    const QString info = TTestCups::Run(QStringLiteral("pdfinfo"), {out.fileName()});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // The landscape page reaches the portrait paper turned: the title's box is taller than wide.
    const QRegularExpressionMatch box = QRegularExpression(QStringLiteral(
      R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Kategorien<)re"))
      .match(TTestCups::Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), out.fileName(), QStringLiteral("-")}));
    QVERIFY(box.hasMatch());
    // Captures 1 to 4 are xMin, yMin, xMax and yMax, so this compares height with width: a box
    // from (50,100) to (70,300) is 200 high and 20 wide, which is upright text turned on its side.
    QVERIFY(box.captured(4).toDouble() - box.captured(2).toDouble() > box.captured(3).toDouble() - box.captured(1).toDouble());
    const QString done = TTestCups::Run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
    // Completed job names start with the queue name and a dash, so one occurrence means exactly
    // one job reached the queue.
    QCOMPARE(done.count(queue + QStringLiteral("-")), 1);
    // Reached only when every check passed, since a failing QVERIFY or QCOMPARE returns from the
    // test early.
    FCups.RemoveQueue(queue);
  }

  // A queue that refuses jobs: the scheduler's refusal is reported, not taken for a print.
  void refusedJobIsReported()
  {
    SetPrinterListHandler(nullptr);
    const QString queue = QStringLiteral("Tallivo_Abweisend");
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    // The queue exists but refuses new jobs, so the frame's print call meets the scheduler's
    // refusal.
    FCups.RejectJobs(queue);
    TProgramValues values;
    values.PrinterName = queue;
    values.AuswertungEinstellungen.ChartMode = 4;
    TMsgRecorder msgs;
    TTestBook b;
    b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 1, QStringLiteral("Konten"));
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000001"), QStringLiteral("2025-03-01"), 1, QStringLiteral("a"), QStringLiteral("10"));
    TFrame_Auswertung f(nullptr, values);
    f.resize(900, 600);
    f.Load(b.Db);
    AnswerPrinterDialog(true);
    f.SendKey(fkPrint);
    // Exactly one message: the refusal must not also be followed by a second report or treated as
    // a finished print.
    QCOMPARE(msgs.Messages.size(), 1);
    QCOMPARE(msgs.Messages.first().Text, QStringLiteral("Die Auswertung konnte nicht gedruckt werden."));
    QCOMPARE(msgs.Messages.first().Detail, QStringLiteral("Der Drucker \"Tallivo_Abweisend\" nimmt keine Druckaufträge an."));
    FCups.RemoveQueue(queue);
  }

private:
  // One scheduler serves all tests; it starts in initTestCase and stops in cleanupTestCase, while
  // each test adds and removes its own queue.
  TTestCups FCups;
};

// QTEST_MAIN creates a full application, which the frame's widgets and the printer dialog need.
QTEST_MAIN(TestAuswertungPrint)
#include "test_print.moc"
