// Printing an evaluation through a private CUPS scheduler: one landscape page, one job, the printer's
// orientation put back, nothing printed when the printer choice is cancelled.

#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "TestCups.h"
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

namespace {
// Answers the next modal printer dialog: presses "Drucken" (or "Abbrechen") and notes the dialog's
// title, which the test checks once the dialog is gone.
void AnswerPrinterDialog(bool print, QString *title)
{
  QTimer::singleShot(0, [print, title]() {
    auto *dlg = qobject_cast<TDLG_Printer *>(QApplication::activeModalWidget());
    if (!dlg) {
      AnswerPrinterDialog(print, title);
      return;
    }
    *title = dlg->windowTitle();
    (print ? dlg->Button_Print : dlg->Button_Cancel)->click();
  });
}
}  // namespace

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
    SettingsFile = PrivateHome() + QStringLiteral("/Tallivo.ini");
  }
  void cleanupTestCase() { FCups.Stop(); }

  void printsOneLandscapePage()
  {
    SetPrinterListHandler(nullptr);
    const QString queue = QStringLiteral("Tallivo_Auswertung");
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    PrinterIndex = 0;
    AuswertungEinstellungen = TAuswertungEinstellungen();
    AuswertungEinstellungen.ChartMode = 4;
    TMsgRecorder msgs;
    TTestBook b;
    b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 1, QStringLiteral("Konten"));
    b.Kategorie(QStringLiteral("KT000002"), QStringLiteral("KT000001"), 1, QStringLiteral("Girokonto"));
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000002"), QStringLiteral("2025-03-01"), 1, QStringLiteral("a"), QStringLiteral("1234.5"));
    TFrame_Auswertung f(nullptr);
    f.resize(900, 600);
    f.FSQLConnection = &b.Db;
    f.LadeAuswertung();
    QVERIFY(f.TB_Chart_Print->isEnabled());

    QString title;
    AnswerPrinterDialog(false, &title);
    f.SendKey(fkPrint);
    QCOMPARE(title, QStringLiteral("Drucken"));
    title.clear();
    AnswerPrinterDialog(true, &title);
    f.SendKey(fkPrint);
    QCOMPARE(title, QStringLiteral("Drucken"));
    QVERIFY2(msgs.Messages.isEmpty(), qPrintable(msgs.Texts().join('\n')));
    QCOMPARE(PrinterObject(queue)->pageLayout().orientation(), QPageLayout::Portrait);

    const QByteArray data = FCups.WaitForOutput(queue);
    QVERIFY2(!data.isEmpty(), qPrintable(FCups.Log().right(3000)));
    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("job.pdf")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(data);
    out.close();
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
    QVERIFY(box.captured(4).toDouble() - box.captured(2).toDouble() > box.captured(3).toDouble() - box.captured(1).toDouble());
    const QString done = TTestCups::Run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
    QCOMPARE(done.count(queue + QStringLiteral("-")), 1);
    FCups.RemoveQueue(queue);
  }

private:
  TTestCups FCups;
};

QTEST_MAIN(TestAuswertungPrint)
#include "test_print.moc"
