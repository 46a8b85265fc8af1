// The printer choice and the print preview dialog: proposed printer, no printer, the PDF command's
// name rule and overwrite question, window placement, and a real print job through a private CUPS
// scheduler.

#include "KSW_PageSurface.h"
#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "KSWDsgComboBox.h"
#include "KSWToolBar.h"
#include "TestCups.h"
#include "TestFullDisk.h"
#include "TestPrinterDialog.h"
#include "TestSupport.h"
#include "Unit_DLG_Preview.h"
#include "Unit_DLG_Printer.h"
#include "Unit_Func_Folders.h"
#include "Unit_UserError.h"
#include "Unit_IniFile.h"
#include "Unit_Var.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QtTest>

namespace {
// A fixed grid as the bookings view gives it for all kinds: a title row with | line breaks,
// default widths, the given number of kind-1 rows each with 12,50 in the first amount column, and
// an empty last row; Arten holds 0 for the title and last rows.
TDruckTabelle Grid(int rows)
{
  TDruckTabelle t;
  t.Rows << QStringList{"Nr", "Buchungs-|Datum", "Buchungstext", "Kategorie", "Rechn-Nr.|Vertrag-Nr.", "Aktiva|Einnahme", "Passiva|Ausgabe"};
  t.Widths = {45, 80, 200, 200, 100, 65, 65};
  t.Arten << 0;
  for (int i = 1; i <= rows; ++i) {
    t.Rows << QStringList{QString::number(i), "05.01.2025", QStringLiteral("Buchung %1").arg(i), "Konten", "", "12,50", ""};
    t.Arten << 1;
  }
  t.Rows << QStringList();
  t.Arten << 0;
  return t;
}

// A list that cannot be read from a given row on, as a model whose source fails while it is printed.
class TFailingGrid : public TDruckTabelle {
public:
  // Copies the given grid; only cell reading changes.
  explicit TFailingGrid(const TDruckTabelle &grid) : TDruckTabelle(grid) {}
  // Row from which Cell throws; -1 never throws. Tests set it after the preview has built its
  // pages, so only a later print fails.
  int FailAtRow = -1;
  QString Cell(int col, int row) const override
  {
    // Throws a UserError with the German sentence and the row as cause, for that row and every row
    // below it.
    if (FailAtRow >= 0 && row >= FailAtRow)
      throw UserError(QStringLiteral("Die Liste konnte nicht gelesen werden."), QStringLiteral("Zeile %1").arg(row));
    return TDruckTabelle::Cell(col, row);
  }
};

void UsePrinters(const QStringList &names)
{
  // Replaces the printer list with the given names; cleanup passes nullptr, which returns to the
  // printers the system reports.
  SetPrinterListHandler([names]() { return TPrinterList{names, QString()}; });
}


// Runs a command-line tool and returns its output, for pdftotext, pdfinfo and lpstat.
QString Run(const QString &program, const QStringList &args)
{
  return TTestCups::Run(program, args);
}
}  // namespace

class TestPrintoutDialogs : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    // The scheduler comes first: the CUPS library keeps the server it talked to first.
    QString error;
    QVERIFY2(FCups.Start(&error), qPrintable(error));
    UsePrivateHome();
  }
  void cleanupTestCase() { FCups.Stop(); }
  void init()
  {
    // Each test starts from default program values with its own settings file in the private home;
    // cleanup removes that file and the printer list handler, so no test sees another's printers
    // or window placement.
    values = TProgramValues();
    values.SettingsFile = PrivateHome() + QStringLiteral("/Tallivo.ini");
  }
  void cleanup()
  {
    SetPrinterListHandler(nullptr);
    QFile::remove(values.SettingsFile);
  }

  void printerChoiceProposesAndStores_data()
  {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("proposed");
    QTest::newRow("index 1") << 1 << 1;
    // Index 7 is past the three printers and -1 means none stored; both propose the first.
    QTest::newRow("removed printer") << 7 << 0;
    QTest::newRow("none yet") << -1 << 0;
  }
  void printerChoiceProposesAndStores()
  {
    QFETCH(int, stored);
    QFETCH(int, proposed);
    UsePrinters({"Laser", "Tinte", "PDF"});
    TMsgRecorder msgs;
    values.PrinterIndex = stored;
    {
      // The first dialog lives in its own scope and is cancelled; values must come out of it
      // untouched.
      TDLG_Printer dlg(nullptr, QStringLiteral("Buchungen drucken"), values);
      // The window title stays Drucken; the caption passed in goes to Label_Title.
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Drucken"));
      QCOMPARE(dlg.Label_Title->text(), QStringLiteral("Buchungen drucken"));
      QCOMPARE(dlg.ComboBox_Printer->count(), 3);
      QCOMPARE(dlg.ComboBox_Printer->currentIndex(), proposed);
      QVERIFY(dlg.Button_Setup->isEnabled());
      dlg.Button_Cancel->click();
      QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    QCOMPARE(values.PrinterIndex, stored);
    TDLG_Printer dlg(nullptr, QStringLiteral("Buchungen drucken"), values);
    dlg.ComboBox_Printer->setCurrentIndex(2);
    // Print stores both the index and the printer's name.
    dlg.Button_Print->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(values.PrinterIndex, 2);
    QCOMPARE(values.PrinterName, QStringLiteral("PDF"));
    QVERIFY(msgs.Messages.isEmpty());
  }

  void noPrinterWarnsAndKeepsPreviewAndPdf()
  {
    // With no printers the printer choice warns once while it is built.
    UsePrinters({});
    TMsgRecorder msgs;
    values.PrinterIndex = 0;
    {
      TDLG_Printer dlg(nullptr, QStringLiteral("Buchungen drucken"), values);
      QCOMPARE(msgs.Messages.size(), 1);
      QVERIFY(msgs.Messages.first().Text.startsWith(QStringLiteral("Es wurde kein Drucker gefunden!")));
      QCOMPARE(dlg.ComboBox_Printer->count(), 0);
      // Calling Timer1Timer by hand must leave Setup disabled while no printer is listed.
      dlg.Timer1Timer();
      QVERIFY(!dlg.Button_Setup->isEnabled());
      dlg.Button_Print->click();
      // Print with no printer stores -1.
      QCOMPARE(values.PrinterIndex, -1);
    }
    msgs.Clear();
    const TDruckTabelle grid = Grid(5);
    // The preview warns the same way, still lays out one page, and leaves Close enabled and Print
    // disabled.
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    QCOMPARE(msgs.Messages.size(), 1);
    QVERIFY(msgs.Messages.first().Text.startsWith(QStringLiteral("Es wurde kein Drucker gefunden!")));
    QCOMPARE(dlg.VGradPanel_Status_Printer->Caption(), QStringLiteral("Drucker: [Unbekannt]"));
    QCOMPARE(dlg.VGradPanel_Status_Info->Caption(), QStringLiteral("Buchungen"));
    QCOMPARE(dlg.Surface->Pages(), 1);
    QCOMPARE(dlg.Surface->PageWidth(), 29700);  // A4 landscape without a printer
    QVERIFY(!dlg.tb_Print->isEnabled());
    QVERIFY(dlg.tb_Close->isEnabled());
    QVERIFY(dlg.tb_PageWhole->isChecked());
    // Cancelling the save dialog writes nothing and asks nothing.
    TFileDialogAnswers files;
    // An empty answer stands for a cancelled file dialog; the message count stays at the one
    // warning from the constructor.
    files.Answers << QString();
    dlg.tb_SaveClick();
    QCOMPARE(files.Requests.size(), 1);
    QCOMPARE(files.Requests.first().InitialDir, PersonalFolder());
    QCOMPARE(msgs.Messages.size(), 1);
  }

  void printerSettingsStayWithThePrinter()
  {
    const QString queue = QStringLiteral("Tallivo_Einstellungen");
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    // Needs a real queue: the handler is reset to nullptr so PrinterNames lists the scheduler's
    // queues.
    SetPrinterListHandler(nullptr);
    values.PrinterIndex = PrinterNames().indexOf(queue);
    QVERIFY(values.PrinterIndex >= 0);
    int shown = 0;
    // Replaces the printer setup dialog: it counts its calls and sets A5 on the printer it gets.
    TDLG_Printer::SetupHandler = [&shown](QWidget *, QPrinter *printer) {
      ++shown;
      printer->setPageSize(QPageSize(QPageSize::A5));
      return true;
    };
    {
      TDLG_Printer dlg(nullptr, QStringLiteral("Buchungen drucken"), values);
      dlg.Button_SetupClick();
      // Cancelling the choice still keeps the setup done for that printer.
      dlg.Button_Cancel->click();
    }
    TDLG_Printer::SetupHandler = nullptr;
    QCOMPARE(shown, 1);
    // The next printout takes the paper from that printer, turned by the caller to landscape.
    const TDruckTabelle grid = Grid(3);
    TMsgRecorder msgs;
    TDLG_Preview preview(nullptr, values, &grid, 0, "1", "2", "3", "4");
    // The preview's document uses the A5 paper in the same units as the 29700 above, long side
    // first, while the printer object itself stays portrait.
    QCOMPARE(preview.Surface->Document().PaperSize(), QSize(21000, 14800));
    QCOMPARE(PrinterObject(queue)->pageLayout().orientation(), QPageLayout::Portrait);
    FCups.RemoveQueue(queue);
  }

  void pdfCommandNameRuleAndOverwriteQuestion_data()
  {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    // Any .pdf extension in any case is kept, another extension gets .pdf appended, and an
    // existing file raises a Yes/No question.
    QTest::newRow("upper-case extension kept") << "Buchungen.PDF" << "Buchungen.PDF" << false << 0;
    QTest::newRow("other extension gets .pdf") << "Buchungen.txt" << "Buchungen.txt.pdf" << false << 0;
    QTest::newRow("no extension") << "Buchungen" << "Buchungen.pdf" << false << 0;
    QTest::newRow("existing, No keeps it") << "Alt.pdf" << "Alt.pdf" << true << int(mbNo);
    QTest::newRow("existing, Yes overwrites") << "Alt.pdf" << "Alt.pdf" << true << int(mbYes);
  }
  void pdfCommandNameRuleAndOverwriteQuestion()
  {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, exists);
    QFETCH(int, answer);
    UsePrinters({"Laser"});
    values.PrinterIndex = 0;
    // QTemporaryDir deletes itself and its files at the end of the test.
    QTemporaryDir dir;
    const QByteArray old("alter Inhalt");
    if (exists) {
      QFile f(dir.filePath(written));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(old);
    }
    const TDruckTabelle grid = Grid(3);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    TMsgRecorder msgs;
    // An answer is queued only where the overwrite question is expected.
    if (answer)
      msgs.Answers << TMsgButton(answer);
    TFileDialogAnswers files;
    files.Answers << dir.filePath(chosen);
    dlg.tb_SaveClick();
    QCOMPARE(files.Requests.size(), 1);
    // The file request carries the title, the filter as description|pattern, and Buchungen as the
    // proposed name.
    QCOMPARE(files.Requests.first().Title, QStringLiteral("Speichern unter..."));
    QCOMPARE(files.Requests.first().Filter, QStringLiteral("PDF - Portable Document Format|*.pdf"));
    QCOMPARE(files.Requests.first().FileName, QStringLiteral("Buchungen"));
    QFile f(dir.filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    if (exists) {
      QCOMPARE(msgs.Messages.size(), 1);
      QCOMPARE(msgs.Messages.first().Text,
               QStringLiteral("Die Datei \"") + dir.filePath(written) + QStringLiteral("\" existiert bereits! Überschreiben?"));
      QCOMPARE(msgs.Messages.first().Buttons, int(mbYes | mbNo));
    } else {
      QVERIFY(msgs.Messages.isEmpty());
    }
    // No leaves the old bytes and nothing more is checked.
    if (answer == mbNo) {
      QCOMPARE(data, old);
      return;
    }
    QVERIFY(data.startsWith("%PDF-"));
    const QString text = Run(QStringLiteral("pdftotext"), {f.fileName(), QStringLiteral("-")});
    // The totals come from the first argument 1, printed as 1,00 €, and the last booking row must
    // be there; pdfinfo must show the program as Creator.
    QVERIFY2(text.contains(QStringLiteral("Activa (1,00 €)")) && text.contains(QStringLiteral("Buchung 3")), qPrintable(text));
    QVERIFY(Run(QStringLiteral("pdfinfo"), {f.fileName()}).contains(QRegularExpression(QStringLiteral("Creator:\\s+Tallivo"))));
  }

  void windowPlacementAndKeys()
  {
    UsePrinters({});
    TMsgRecorder msgs;
    {
      // The writer lives in its own scope so it is gone before the dialog reads the settings.
      const TIniFile ini(values.SettingsFile);
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Left"), -40);
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Top"), 30);
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Width"), 900);
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Height"), 650);
    }
    QList<int> help;
    SetHelpHandler([&help](int c) { help << c; });
    const TDruckTabelle grid = Grid(2);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    // A negative Left becomes 0; the stored top, width and height are kept.
    QCOMPARE(dlg.geometry(), QRect(0, 30, 900, 650));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // F1 must call the help handler once with the dialog's help number.
    QTest::keyClick(&dlg, Qt::Key_F1);
    QCOMPARE(help, QList<int>{1003});
    // The default help handler is restored before Escape, so no later key reaches the lambda
    // holding the local list.
    SetHelpHandler(THelpHandler());
    dlg.setGeometry(50, 60, 700, 550);
    // Escape closes the dialog, which stores the geometry set just before rather than the one it
    // opened with, and Maximized as false.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    const TIniFile ini(values.SettingsFile);
    QCOMPARE(ini.ReadBool(QStringLiteral("PREVIEW"), QStringLiteral("Maximized"), true), false);
    QCOMPARE(ini.ReadInteger(QStringLiteral("PREVIEW"), QStringLiteral("Width"), 0), 700);
    QCOMPARE(ini.ReadInteger(QStringLiteral("PREVIEW"), QStringLiteral("Left"), 0), 50);
  }

  void toolBarButtonsAre32PixelsHighAndDrawnInHouse()
  {
    UsePrinters({});
    TMsgRecorder msgs;
    const TDruckTabelle grid = Grid(2);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Every picture Qt's style offers, to tell the tool bar's own pictures from them.
    QList<QImage> standard;
    // Every standard pixmap from SP_TitleBarMenuButton to SP_RestoreDefaultsButton at 13 by 13, as
    // ARGB32 so images compare pixel by pixel.
    for (int sp = QStyle::SP_TitleBarMenuButton; sp <= int(QStyle::SP_RestoreDefaultsButton); ++sp)
      standard << dlg.style()->standardIcon(QStyle::StandardPixmap(sp)).pixmap(13, 13).toImage().convertToFormat(QImage::Format_ARGB32);
    const QList<QAction *> buttons{dlg.tb_PageWidth, dlg.tb_PageHeight, dlg.tb_PageWhole, dlg.tb_ZoomOrg, dlg.tb_ZoomIn,
                                   dlg.tb_ZoomOut, dlg.tb_Print, dlg.tb_Save, dlg.tb_Help, dlg.tb_Close};
    for (QAction *a : buttons) {
      QWidget *button = dlg.ToolBar_Seite->widgetForAction(a);
      QVERIFY(button);
      QCOMPARE(button->height(), 32);
      // Each tool bar icon must exist at that size and match none of them.
      const QImage image = a->icon().pixmap(13, 13).toImage().convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(!image.isNull(), qPrintable(a->text()));
      QVERIFY2(!standard.contains(image), qPrintable(a->text()));
    }
  }

  void hugeStoredPlacementStaysOnTheDesktop()
  {
    UsePrinters({});
    TMsgRecorder msgs;
    {
      const TIniFile ini(values.SettingsFile);
      // Left 90000 and a 40000 square must still end inside the primary screen's available area.
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Left"), 90000);
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Top"), 30);
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Width"), 40000);
      ini.WriteInteger(QStringLiteral("PREVIEW"), QStringLiteral("Height"), 40000);
    }
    const TDruckTabelle grid = Grid(2);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(dlg.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(dlg.x()).arg(dlg.y()).arg(dlg.width()).arg(dlg.height())));
  }

  void vanishedPrinterGivesAClearMessage()
  {
    // Verschwunden comes only from the fixed list and is no queue of the scheduler, so printing
    // finds it missing.
    UsePrinters({"Verschwunden"});
    values.PrinterIndex = 0;
    const TDruckTabelle grid = Grid(2);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    TMsgRecorder msgs;
    AnswerPrinterDialog(true);
    dlg.tb_PrintClick();
    QCOMPARE(msgs.Messages.size(), 1);
    QVERIFY2(msgs.Messages.first().Text.contains(QStringLiteral("\"Verschwunden\" ist nicht mehr verfügbar")),
             qPrintable(msgs.Messages.first().Text));
    // After the message the preview is idle, not in direct print, closable and still shows its
    // page.
    QVERIFY(!dlg.Surface->IsBusy());
    QVERIFY(!dlg.Surface->DirectPrint());
    QVERIFY(dlg.tb_Close->isEnabled());
    QCOMPARE(dlg.Surface->Pages(), 1);
  }

  void printsTheListOnACupsQueue()
  {
    TTestCups &cups = FCups;
    // With the real list, index 0 must be the queue just added, as the status line shows.
    SetPrinterListHandler(nullptr);
    const QString queue = QStringLiteral("Tallivo_PDF");
    QVERIFY2(cups.AddQueue(queue), qPrintable(cups.Log()));
    values.PrinterIndex = 0;
    TMsgRecorder msgs;
    // Sixty rows and totals given as plain numbers; the preview must need at least two pages.
    const TDruckTabelle grid = Grid(60);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1299.5", "250", "0", "80");
    QCOMPARE(dlg.VGradPanel_Status_Printer->Caption(), QStringLiteral("Drucker: ") + queue);
    QVERIFY(dlg.tb_Print->isEnabled());
    const int pages = dlg.Surface->Pages();
    QVERIFY(pages >= 2);

    // Cancelling the printer choice prints nothing.
    AnswerPrinterDialog(false);
    dlg.tb_PrintClick();
    // The cancelled choice above sent nothing; lpstat at the end must count exactly one completed
    // job for this queue.
    AnswerPrinterDialog(true);
    dlg.tb_PrintClick();
    QVERIFY2(msgs.Messages.isEmpty(), qPrintable(msgs.Texts().join('\n')));
    // Printing leaves the shared printer object in portrait.
    QCOMPARE(PrinterObject(queue)->pageLayout().orientation(), QPageLayout::Portrait);

    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("job.pdf")));
    QString error;
    // SaveOutput stores what the queue produced as a PDF to read with pdftotext and pdfinfo.
    QVERIFY2(cups.SaveOutput(queue, out.fileName(), &error), qPrintable(error));
    const QString text = Run(QStringLiteral("pdftotext"), {out.fileName(), QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Activa (1.299,50 €)")) && text.contains(QStringLiteral("Buchung 60")), qPrintable(text));
    // Page numbers run in order, and the PDF has as many pages as the preview showed.
    QVERIFY(text.indexOf(QStringLiteral("Seite 1")) < text.indexOf(QStringLiteral("Seite %1").arg(pages)));
    const QString info = Run(QStringLiteral("pdfinfo"), {out.fileName()});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
    // Landscape pages reach the portrait paper turned: the words of the title row stand upright.
    const QRegularExpressionMatch box = QRegularExpression(QStringLiteral(
      R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Buchungstext<)re"))
      .match(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), out.fileName(), QStringLiteral("-")}));
    QVERIFY(box.hasMatch());
    // The box around Buchungstext on page 1 must be higher than it is wide.
    QVERIFY(box.captured(4).toDouble() - box.captured(2).toDouble() > box.captured(3).toDouble() - box.captured(1).toDouble());
    const QString done = Run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
    // lpstat names jobs as queue-number, so counting queue- counts jobs.
    QCOMPARE(done.count(queue + QStringLiteral("-")), 1);
    cups.RemoveQueue(queue);
  }

  // The printers change while the choice is open; the job goes to the printer chosen by its name,
  // or, when that one went, nowhere and the user is told.
  void jobGoesToThePrinterChosenByName_data()
  {
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("printed");
    QTest::newRow("a queue before it removed") << "" << "Wahl_B" << "Wahl_C" << true;
    QTest::newRow("a queue before it added") << "Wahl_A0" << "" << "Wahl_C" << true;
    QTest::newRow("the chosen queue removed") << "" << "Wahl_C" << "Wahl_C" << false;
  }
  void jobGoesToThePrinterChosenByName()
  {
    QFETCH(QString, added);
    QFETCH(QString, removed);
    QFETCH(QString, chosen);
    QFETCH(bool, printed);
    const QStringList queues{"Wahl_A", "Wahl_B", "Wahl_C", "Wahl_D"};
    for (const QString &q : queues)
      QVERIFY2(FCups.AddQueue(q), qPrintable(FCups.Log()));
    // The guard removes every queue, the added one too, even when a check fails.
    const auto remove = qScopeGuard([&] {
      for (const QString &q : queues + QStringList{added})
        FCups.RemoveQueue(q);
    });
    SetPrinterListHandler(nullptr);
    values.PrinterIndex = 0;
    TMsgRecorder msgs;
    const TDruckTabelle grid = Grid(2);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    // Runs while the choice is open: it changes the queues, then selects the chosen one by its
    // name.
    AnswerPrinterDialog(true, nullptr, [&](TDLG_Printer *printerDlg) {
      if (!added.isEmpty())
        FCups.AddQueue(added);
      if (!removed.isEmpty())
        FCups.RemoveQueue(removed);
      ChoosePrinter(printerDlg, chosen);
    });
    dlg.tb_PrintClick();
    QCOMPARE(values.PrinterName, chosen);
    if (printed) {
      QVERIFY2(msgs.Messages.isEmpty(), qPrintable(msgs.Texts().join('\n')));
      QVERIFY2(!FCups.WaitForOutput(chosen).isEmpty(), qPrintable(FCups.Log().right(2000)));
    } else {
      QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Die Buchungen konnten nicht gedruckt werden.\n\n"
                                                        "Der Drucker \"Wahl_C\" ist nicht mehr verfügbar.")});
    }
    // No other queue may hold a job. In the first row, removing Wahl_B moves Wahl_C one place up
    // in the list, so a job sent by the old index would land on another queue.
    for (const QString &q : queues + QStringList{added})
      if (q != chosen && !q.isEmpty())
        QVERIFY2(FCups.Jobs(q).isEmpty(), qPrintable(q + QStringLiteral(": ") + FCups.Jobs(q)));
    // The status line names the chosen printer even when the job could not go.
    QCOMPARE(dlg.VGradPanel_Status_Printer->Caption(), QStringLiteral("Drucker: ") + chosen);
  }

  void refusedJobIsReported()
  {
    const QString queue = QStringLiteral("Tallivo_Abweisend");
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    const auto remove = qScopeGuard([&] { FCups.RemoveQueue(queue); });
    // The queue refuses jobs while it still exists, so the preview reaches it and is turned away.
    FCups.RejectJobs(queue);
    SetPrinterListHandler(nullptr);
    values.PrinterName = queue;
    TMsgRecorder msgs;
    const TDruckTabelle grid = Grid(2);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    AnswerPrinterDialog(true);
    dlg.tb_PrintClick();
    QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Die Buchungen konnten nicht gedruckt werden.\n\n"
                                                      "Der Drucker \"Tallivo_Abweisend\" nimmt keine Druckaufträge an.")});
    QCOMPARE(msgs.Messages.first().DlgType, mtError);
    // Either the scheduler logged the refusal or no job was queued.
    QVERIFY(FCups.Log().contains(QStringLiteral("not-accepting-jobs")) || FCups.Jobs(queue).isEmpty());
    QVERIFY(!dlg.Surface->DirectPrint());
    QVERIFY(dlg.tb_Close->isEnabled());
  }

  void settingsOfAPrinterThatWentShowNothing()
  {
    const QString queue = QStringLiteral("Tallivo_Weg");
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    SetPrinterListHandler(nullptr);
    values.PrinterName = queue;
    int shown = 0;
    // Counts its calls and always accepts.
    TDLG_Printer::SetupHandler = [&shown](QWidget *, QPrinter *) { return ++shown > 0; };
    const auto restore = qScopeGuard([] { TDLG_Printer::SetupHandler = nullptr; });
    TMsgRecorder msgs;
    TDLG_Printer dlg(nullptr, QStringLiteral("Buchungen drucken"), values);
    QCOMPARE(dlg.ComboBox_Printer->currentText(), queue);
    dlg.Button_Setup->click();
    QCOMPARE(shown, 1);
    // Once the queue is gone the second click must not open the setup but report the printer
    // missing.
    FCups.RemoveQueue(queue);
    dlg.Button_Setup->click();
    QCOMPARE(shown, 1);
    QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Der Drucker \"Tallivo_Weg\" ist nicht mehr verfügbar.")});
  }

  // A stopped scheduler (SIGSTOP) answers nothing: the printer choice and the print command say so
  // after the time limit instead of waiting for it.
  void stoppedPrintSystemIsNamed()
  {
    const QString queue = QStringLiteral("Tallivo_Stumm");
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    // Thaw comes first in the guard, since a stopped scheduler would not answer the queue removal.
    const auto remove = qScopeGuard([&] {
      FCups.Thaw();
      FCups.RemoveQueue(queue);
    });
    SetPrinterListHandler(nullptr);
    // A limit of 500 keeps the wait short; the guard sets it back to 0 afterwards.
    SetPrintSystemTimeLimit(500);
    const auto limit = qScopeGuard([] { SetPrintSystemTimeLimit(0); });
    values.PrinterName = queue;
    TMsgRecorder msgs;
    const TDruckTabelle grid = Grid(2);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    QVERIFY(dlg.tb_Print->isEnabled());

    // Stopped while the choice is open.
    AnswerPrinterDialog(true, nullptr, [&](TDLG_Printer *) { FCups.Freeze(); });
    // Freezing from inside the open choice makes the job meet a silent scheduler: the message
    // names the printer missing and adds the silent-system text.
    dlg.tb_PrintClick();
    QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Die Buchungen konnten nicht gedruckt werden.\n\n"
                                                      "Der Drucker \"Tallivo_Stumm\" ist nicht mehr verfügbar.\n\n")
                                       + PrintSystemSilentText()});
    // Stopped before the choice opens: it says so, and printing keeps the choice.
    msgs.Clear();
    // The scheduler is still stopped, so the next choice lists no printers, the silent-system text
    // leads the messages, and the stored name and the queue stay untouched.
    int listed = -1;
    AnswerPrinterDialog(true, nullptr, [&](TDLG_Printer *printerDlg) { listed = printerDlg->ComboBox_Printer->count(); });
    dlg.tb_PrintClick();
    QCOMPARE(listed, 0);
    QCOMPARE(msgs.Texts().value(0), PrintSystemSilentText());
    QCOMPARE(values.PrinterName, queue);
    QVERIFY(FCups.Jobs(queue).isEmpty());
  }

  // A print whose pages fail to build and a save that fails end only their command: the user reads
  // the German sentence, nothing goes to the printer, and the dialog works on.
  void failingPrintAndSaveEndOnlyTheirCommand()
  {
    const QString queue = QStringLiteral("Tallivo_Fehler");
    QVERIFY2(FCups.AddQueue(queue), qPrintable(FCups.Log()));
    const auto remove = qScopeGuard([&] { FCups.RemoveQueue(queue); });
    SetPrinterListHandler(nullptr);
    values.PrinterName = queue;
    TMsgRecorder msgs;
    // Built while every row reads, so the preview has its pages before any failure.
    TFailingGrid grid(Grid(60));
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    const int pages = dlg.Surface->Pages();
    QVERIFY(pages >= 2);
    QVERIFY(dlg.tb_Print->isEnabled());

    // Reading fails from row 40 on, partway through the sixty rows.
    grid.FailAtRow = 40;
    AnswerPrinterDialog(true);
    // trigger goes through the action, which logs message and cause as this warning and shows the
    // user only the message; ignoreMessage also fails the test if the warning is missing.
    QTest::ignoreMessage(QtWarningMsg, "Command failed: Die Liste konnte nicht gelesen werden.\nCause: Zeile 40");
    dlg.tb_Print->trigger();
    QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Die Liste konnte nicht gelesen werden.")});
    QVERIFY(!dlg.Surface->IsBusy());
    QVERIFY(!dlg.Surface->DirectPrint());
    QVERIFY(dlg.tb_Close->isEnabled());
    // The failed print leaves the preview's page count as it was and sends no job.
    QCOMPARE(dlg.Surface->Pages(), pages);
    QVERIFY(FCups.Jobs(queue).isEmpty());

    msgs.Clear();
    // The file dialog itself throws; the save command must end with only that sentence shown.
    SetFileDialogHandler([](const TFileDialogRequest &) -> QString {
      throw UserError(QStringLiteral("Die Dateiauswahl konnte nicht geöffnet werden."));
    });
    const auto files = qScopeGuard([] { SetFileDialogHandler(TFileDialogHandler()); });
    QTest::ignoreMessage(QtWarningMsg, "Command failed: Die Dateiauswahl konnte nicht geöffnet werden.");
    dlg.tb_Save->trigger();
    QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Die Dateiauswahl konnte nicht geöffnet werden.")});

    // The list readable again: the same dialog prints.
    msgs.Clear();
    // With reading restored the same dialog prints, and the job reaches the queue.
    grid.FailAtRow = -1;
    AnswerPrinterDialog(true);
    dlg.tb_Print->trigger();
    QVERIFY2(msgs.Messages.isEmpty(), qPrintable(msgs.Texts().join('\n')));
    QVERIFY2(!FCups.WaitForOutput(queue).isEmpty(), qPrintable(FCups.Log().right(2000)));
  }

  // A full disk (here: the file size limit of this process) leaves the older PDF as it was and no
  // part of the new one; the user is told.
  void pdfOnAFullDiskKeepsTheOldFile()
  {
    UsePrinters({});
    TMsgRecorder msgs;
    const TDruckTabelle grid = Grid(3);
    TDLG_Preview dlg(nullptr, values, &grid, 0, "1", "2", "3", "4");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Buchungen.pdf"));
    // A first save gives the full size of this PDF, from which the limit below is set.
    QVERIFY(dlg.Surface->SaveAsPdf(file));
    const qint64 size = QFileInfo(file).size();

    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alter Inhalt");
    old.close();
    msgs.Clear();
    // Yes answers the overwrite question, the first of the two messages; the second reports the
    // failure.
    msgs.Answers << mbYes;
    TFileDialogAnswers files;
    files.Answers << file;
    {
      // Full just before the end: the last bytes, written when the file is finished, do not fit.
      const TFullDisk full(size - 100);
      dlg.tb_SaveClick();
    }
    QCOMPARE(msgs.Texts().size(), 2);
    QVERIFY2(msgs.Texts().at(1).startsWith(QStringLiteral("Die PDF-Datei \"") + file + QStringLiteral("\" konnte nicht gespeichert werden.")),
             qPrintable(msgs.Texts().at(1)));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("alter Inhalt"));
    // The folder, hidden files included, holds only the old file, so no partial or temporary file
    // is left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Buchungen.pdf")});
  }

private:
  // The scheduler lives as long as the test object, across every slot, started in initTestCase and
  // stopped in cleanupTestCase.
  TTestCups FCups;
  // The dialogs write the chosen printer back into it; init resets it for each test.
  TProgramValues values;
};

QTEST_MAIN(TestPrintoutDialogs)
#include "test_printout_dialogs.moc"
