// The page surface: PDF output with real text whose measured widths hold on paper, the page view's
// zoom and the thumbnails, and direct printing through a private CUPS scheduler.

#include "KSW_PageSurface.h"
#include "KSW_PrintPreview.h"
#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "KSW_ThumbnailPreview.h"
#include "TestCups.h"
#include "TestSupport.h"

#include <QPrinter>
#include <QScrollBar>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Runs a command-line tool through TTestCups::Run and gives back its output.
QString RunTool(const QString &program, const QStringList &args)
{
  return TTestCups::Run(program, args);
}

// Words of a PDF page with their boxes in page units (hundredths of a millimetre).
struct TWordBox {
  QString Word;
  // Box edges in page units, converted from the PDF points pdftotext reports.
  double XMin, YMin, XMax, YMax;
};

QList<TWordBox> PdfWords(const QString &pdf)
{
  // pdftotext -bbox writes an HTML list of words with their boxes to standard output ("-").
  const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
    R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  QList<TWordBox> out;
  // A point is 1/72 inch and an inch is 2540 page units, so 842 pt becomes about 29704 units, an
  // A4 landscape width.
  const double k = 2540.0 / 72.0;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // Capture 5 is the word's text; captures 1 to 4 are xMin, yMin, xMax, yMax in that order.
    out.append({m.captured(5), m.captured(1).toDouble() * k, m.captured(2).toDouble() * k,
                m.captured(3).toDouble() * k, m.captured(4).toDouble() * k});
  }
  return out;
}

// Three pages, each with its number; the first with a measured line.
void DrawThreePages(TPageSurface &s)
{
  // Runs for each new page; the page-order tests expect "Seite 1" to "Seite 3" from PageCount() +
  // 1.
  s.OnNewPage = [](TPageCanvas &c) {
    // A fresh font so every page number looks the same whatever was drawn before.
    c.Font = TCanvasFont();
    c.Font.Size = 8;
    c.Brush.Clear = true;
    const QString text = QStringLiteral("Seite %1").arg(c.PageCount() + 1);
    // Centred: half the page width less half the text width; 1000 units (10 mm) above the bottom
    // edge.
    c.TextOut(c.PageWidth() / 2 - c.TextWidth(text) / 2, c.PageHeight() - 1000, text);
  };
  s.BeginDoc();
  // BeginDoc opens the first page, the two NewPage calls make three.
  for (int page = 1; page < 3; ++page)
    s.NewPage();
  s.EndDoc();
}
}  // namespace

class TestPageSurface : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    // The scheduler comes first: the CUPS library keeps the server it talked to first.
    QString error;
    QVERIFY2(FCups.Start(&error), qPrintable(error));
    UsePrivateHome();
  }
  // Each test starts with a handler giving an empty TPrinterList; the CUPS test clears it to use
  // the scheduler's list.
  void cleanupTestCase() { FCups.Stop(); }
  void init() { SetPrinterListHandler([]() { return TPrinterList(); }); }
  void cleanup() { SetPrinterListHandler(nullptr); }

  void pdfTextHasTheMeasuredWidths()
  {
    TPageSurface s;
    s.SetTitle(QStringLiteral("Buchungen"));
    s.SetOrientation(QPageLayout::Landscape);
    s.BeginDoc();
    // A4 landscape in hundredths of a millimetre: 297 by 210 mm.
    QCOMPARE(QSize(s.PageWidth(), s.PageHeight()), QSize(29700, 21000));
    s.Font.Size = 11;
    s.Brush.Clear = true;
    const QString text = QStringLiteral("Messbarer Vermögenstext 1.299,50");
    // Measured before drawing, to compare with where the PDF puts the text.
    const int width = s.TextWidth(text);
    s.TextOut(2000, 3000, text);
    s.Font.Size = 9;
    s.Font.Bold = true;
    const int right = 20000;
    const int amountWidth = s.TextWidth(QStringLiteral("4.711,00"));
    // Right-aligned in a cell ending at 20000, so the amount should run from 20000 - amountWidth
    // to 20000.
    s.TextRect(15000, 5000, right, 5500, QStringLiteral("4.711,00"), caRight);
    s.EndDoc();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("messung.pdf"));
    QString error;
    QVERIFY2(s.SaveAsPdf(pdf, &error), qPrintable(error));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Buchungen\\n"))), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Tallivo\\n"))));
    // 842 x 595 points is A4 in landscape.
    QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));

    const QList<TWordBox> words = PdfWords(pdf);
    // pdftotext splits the first line at its spaces into three words; the amount is the fourth.
    QCOMPARE(words.size(), 4);
    QCOMPARE(words.at(0).Word, QStringLiteral("Messbarer"));
    // Within a tenth of a millimetre of what the surface measured.
    QVERIFY2(qAbs(words.at(0).XMin - 2000) < 10, qPrintable(QString::number(words.at(0).XMin)));
    // The third word ends the measured line, so its right edge must lie at 2000 + width.
    QVERIFY2(qAbs(words.at(2).XMax - (2000 + width)) < 10,
             qPrintable(QStringLiteral("%1 vs %2").arg(words.at(2).XMax).arg(2000 + width)));
    QCOMPARE(words.at(3).Word, QStringLiteral("4.711,00"));
    QVERIFY2(qAbs(words.at(3).XMax - right) < 10, qPrintable(QString::number(words.at(3).XMax)));
    QVERIFY(qAbs(words.at(3).XMin - (right - amountWidth)) < 10);
    QVERIFY(words.at(3).YMin >= 5000 - 10);
  }

  // A right-aligned number too wide for its cell, with the fonts of the PDF: printed whole and
  // smaller within the cell, or marked as cut with its sign, never starting left of the cell.
  void fittedNumbersStayWithinTheirCellInThePdf_data()
  {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QString>("expected");
    QTest::newRow("250.000,00") << QStringLiteral("250.000,00") << 1375 << QStringLiteral("250.000,00");
    QTest::newRow("-12.345,67") << QStringLiteral("-12.345,67") << 1375 << QStringLiteral("-12.345,67");
    QTest::newRow("123.456.789.012,34") << QStringLiteral("123.456.789.012,34") << 1375 << QStringLiteral("123.456.789.012,34");
    QTest::newRow("1e12") << QStringLiteral("1.000.000.000.000,00") << 1375 << QStringLiteral("1.000.000.000.000,00");
    // 700 units is too narrow even at the least size: the PDF word must be the sign, an ellipsis,
    // then the number's last characters.
    QTest::newRow("past the least size") << QStringLiteral("-123.456.789.012,34") << 700 << QStringLiteral("-…");
  }
  void fittedNumbersStayWithinTheirCellInThePdf()
  {
    QFETCH(QString, number);
    QFETCH(int, cellWidth);
    QFETCH(QString, expected);
    TPageSurface s;
    s.SetOrientation(QPageLayout::Landscape);
    s.BeginDoc();
    s.Font.Size = 9;
    const int left = 20000, top = 5000;
    // The cell is exactly one line of text high at size 9.
    const int bottom = top + s.TextHeight(QStringLiteral("X"));
    TextRectFitted(s, left, top, left + cellWidth, bottom, number, caRight);
    // Fitting may shrink the text but must leave the caller's font size as it was.
    QCOMPARE(s.Font.Size, 9.0);
    s.EndDoc();
    // The fitted number is the last record drawn on the first page.
    const TPageRecord &r = s.Document().Page(0).last();
    QVERIFY(!r.Clip);
    QVERIFY2(r.Width <= cellWidth, qPrintable(QString::number(r.Width)));
    // QRect's bottom() is top + height - 1, hence the + 1 to match the cell's bottom.
    QCOMPARE(r.Box.bottom() + 1, bottom);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("zahlen.pdf"));
    QVERIFY(s.SaveAsPdf(pdf));
    const QList<TWordBox> words = PdfWords(pdf);
    QCOMPARE(words.size(), 1);
    if (expected == number) {
      QCOMPARE(words.first().Word, number);
    } else {
      QVERIFY2(words.first().Word.startsWith(expected), qPrintable(words.first().Word));
      // What follows the sign and ellipsis must be the number's own tail.
      QVERIFY(number.endsWith(words.first().Word.mid(expected.size())));
    }
    // 10 units is a tenth of a millimetre of tolerance at both edges.
    QVERIFY2(words.first().XMin >= left - 10, qPrintable(QString::number(words.first().XMin)));
    QVERIFY(words.first().XMax <= left + cellWidth + 10);
  }

  void pdfIntoAFolderThatCannotBeWrittenLeavesNothing()
  {
    TPageSurface s;
    DrawThreePages(s);
    QTemporaryDir dir;
    // A regular file stands where the folder should be: no one can write below it, root included.
    QFile blocker(dir.filePath(QStringLiteral("kein_ordner")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString pdf = dir.filePath(QStringLiteral("kein_ordner/Buchungen.pdf"));
    QString error;
    QVERIFY(!s.SaveAsPdf(pdf, &error));
    QVERIFY(!error.isEmpty());
    // Only the blocking file remains: no partial PDF was left anywhere in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kein_ordner")});
  }

  void pageNumbersAndOrderInThePdf()
  {
    TPageSurface s;
    DrawThreePages(s);
    QCOMPARE(s.Pages(), 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("seiten.pdf"));
    QVERIFY(s.SaveAsPdf(pdf));
    const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.indexOf(QStringLiteral("Seite 1")) < text.indexOf(QStringLiteral("Seite 2")), qPrintable(text));
    QVERIFY(text.indexOf(QStringLiteral("Seite 2")) < text.indexOf(QStringLiteral("Seite 3")));
    // Without this check a missing "Seite 1" would give -1 and pass the order test above.
    QVERIFY(text.indexOf(QStringLiteral("Seite 1")) >= 0);
  }

  void zoomStatesAndLimits()
  {
    TPageSurface s;
    DrawThreePages(s);
    TPrintPreview view;
    view.resize(600, 500);
    view.SetSurface(&s);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetZoomState(zsWholePage);
    const QRect whole = view.PageRect();
    QVERIFY(view.viewport()->rect().contains(whole));
    // Scroll margin on both sides plus the shadow around the page.
    const int extra = 2 * view.ScrollMargin + view.ShadowWidth;
    // Whole percent steps: one more percent would not fit.
    const int slackY = whole.height() / view.Zoom() + 2, slackX = whole.width() / view.Zoom() + 2;
    QVERIFY(whole.height() + extra >= view.viewport()->height() - slackY || whole.width() + extra >= view.viewport()->width() - slackX);
    view.SetZoomState(zsFitWidth);
    QVERIFY(qAbs(view.PageRect().width() + extra - view.viewport()->width()) <= view.PageRect().width() / view.Zoom() + 2);
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    view.SetZoom(100);
    QCOMPARE(view.ZoomState(), zsCustom);
    QCOMPARE(view.Zoom(), 100);
    // From 100 one step gives 110.
    view.SetZoom(view.Zoom() + view.ZoomStep());
    QCOMPARE(view.Zoom(), 110);
    // Out-of-range requests are clamped to MinZoom and MaxZoom.
    view.SetZoom(5);
    QCOMPARE(view.Zoom(), TPrintPreview::MinZoom);
    view.SetZoom(5000);
    QCOMPARE(view.Zoom(), TPrintPreview::MaxZoom);
  }

  void clickingAThumbnailShowsItsPage()
  {
    TPageSurface s;
    DrawThreePages(s);
    TPrintPreview view;
    view.SetSurface(&s);
    TThumbnailPreview thumbs;
    thumbs.resize(150, 600);
    thumbs.SetPreview(&view);
    thumbs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&thumbs));
    QCOMPARE(thumbs.model()->rowCount(), 3);
    QCOMPARE(view.CurrentPage(), 0);
    // Row 2 is the third page; the click goes to its centre.
    const QRect third = thumbs.visualRect(thumbs.model()->index(2, 0));
    QTest::mouseClick(thumbs.viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(view.CurrentPage(), 2);
    // The thumbnail shows the page: its number is drawn in the lower part.
    const QImage thumb = thumbs.Thumbnail(2).toImage();
    bool ink = false;
    // Looks for any pixel darker than gray 200 in the lower quarter, where the page number is
    // drawn.
    for (int y = thumb.height() * 3 / 4; y < thumb.height() && !ink; ++y)
      for (int x = 0; x < thumb.width() && !ink; ++x)
        ink = qGray(thumb.pixel(x, y)) < 200;
    QVERIFY(ink);
  }

  void printsThroughCupsAndReportsAVanishedPrinter()
  {
    TTestCups &cups = FCups;
    // The real scheduler's list instead of the empty one set by init.
    SetPrinterListHandler(nullptr);
    const QString queue = QStringLiteral("Tallivo_PDF");
    QVERIFY2(cups.AddQueue(queue), qPrintable(cups.Log()));
    QVERIFY(PrinterNames().contains(queue));

    TPageSurface s;
    s.SetPrinter(PrinterObject(queue));
    s.SetTitle(QStringLiteral("Buchungen"));
    s.SetOrientation(QPageLayout::Landscape);
    QSignalSpy before(&s, &TPageSurface::BeforePrint);
    QSignalSpy after(&s, &TPageSurface::AfterPrint);
    // With direct printing on, drawing goes to the printer; BeforePrint and AfterPrint must each
    // fire once.
    s.SetDirectPrint(true);
    DrawThreePages(s);
    s.SetDirectPrint(false);
    QCOMPARE(before.size(), 1);
    QCOMPARE(after.size(), 1);
    QCOMPARE(s.Pages(), 0);  // the previewed pages stay as they were

    QTemporaryDir dir;
    const QString job = dir.filePath(QStringLiteral("job.pdf"));
    QString error;
    // Fetches the PDF the queue produced for the job.
    QVERIFY2(cups.SaveOutput(queue, job, &error), qPrintable(error));
    const QString text = RunTool(QStringLiteral("pdftotext"), {job, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Seite 1")) && text.indexOf(QStringLiteral("Seite 2")) < text.indexOf(QStringLiteral("Seite 3")),
             qPrintable(text));
    QVERIFY(RunTool(QStringLiteral("pdfinfo"), {job}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    // Completed jobs of the queue; their ids begin with the queue name and a dash.
    const QString log = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
    QVERIFY2(log.contains(queue + QStringLiteral("-")), qPrintable(log));

    // The queue goes away between choice and printing: a clear message, no crash.
    cups.RemoveQueue(queue);
    s.SetDirectPrint(true);
    try {
      DrawThreePages(s);
      QFAIL("printing on a removed queue must fail");
    } catch (const TPrintError &e) {
      QVERIFY2(e.Message().contains(queue), qPrintable(e.Message()));
    }
    s.SetDirectPrint(false);
    // The failed job must not leave the surface busy.
    QVERIFY(!s.IsBusy());
  }

private:
  // One scheduler for all tests, started in initTestCase and stopped in cleanupTestCase.
  TTestCups FCups;
};

QTEST_MAIN(TestPageSurface)
#include "test_pagesurface.moc"
