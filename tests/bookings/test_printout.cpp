// Layout of the booking list printout against a recording canvas: title and totals per kind
// filter, columns, page breaks, shortening and page numbers.

#include "RecordingCanvas.h"
#include "TestSupport.h"
#include "Unit_Buchungen_Druck.h"
#include "Unit_Buchungen_Liste.h"
#include "Unit_Var.h"

#include <QtTest>

using namespace BuchungenDruck;

namespace {
// A grid as the bookings view shows it for a kind filter: title row, rows of bookings, entry row.
TDruckTabelle Grid(int filterIndex, int rows, const QString &text = QStringLiteral("Einkauf"))
{
  TDruckTabelle t;
  // Amount titles and visibility come from BetragSpalten for the filter; a hidden column gets
  // width -1, which the printout takes as left out.
  const TBetragSpalten s = BetragSpalten(filterIndex);
  QStringList titles = SpaltenTitel();
  titles[spSoll] = s.Titel5;
  titles[spHaben] = s.Titel6;
  t.Rows << titles;
  t.Widths = SpaltenStandardBreiten();
  t.Widths[spSoll] = s.Sichtbar5 ? 65 : -1;
  t.Widths[spHaben] = s.Sichtbar6 ? 65 : -1;
  t.Arten << 0;
  for (int i = 1; i <= rows; ++i) {
    // Odd rows are kind 1 and even rows kind 2, each with 12,50 in the column BetragSpalte names
    // for its kind; Arten keeps the kind per row, 0 for the title row.
    const int art = i % 2 ? 1 : 2;
    QStringList row{QString::number(i), QStringLiteral("05.01.2025"), text, QStringLiteral("Konten"), QString(), QString(), QString()};
    row[BetragSpalte(CodeToKategorieArt(art))] = QStringLiteral("12,50");
    t.Rows << row;
    t.Arten << art;
  }
  // A last empty row of kind 0, as the bookings view ends with one.
  t.Rows << QStringList{QString(), QString(), QString(), QString(), QString(), QString(), QString()};
  t.Arten << 0;
  return t;
}

const QStringList Summen{QStringLiteral("1299.5"), QStringLiteral("250"), QStringLiteral("0,00"), QStringLiteral("80")};

// Booking rows that fit on a page, worked out from the layout rules with the canvas' metrics.
int RowsPerPage(TRecordingCanvas &c, int tableTop)
{
  // Uses the 9-point table font. The rows start below tableTop after two text lines of title row
  // plus 80; rows of height h are added until the running bottom passes PageHeight minus
  // Unterrand, and that row is counted too. The tests use the result as the rows of a full page.
  c.Font.Size = 9;
  const int h = c.TextHeight(QStringLiteral("X"));
  int y = tableTop + 2 * h + 40 + 40;
  int rows = 0;
  while (true) {
    ++rows;
    y += h;
    if (y > c.PageHeight() - Unterrand)
      return rows;
  }
}
const QString Euro = QStringLiteral("€");
}  // namespace

class TestPrintout : public QObject {
  Q_OBJECT
private slots:

  void titleAndTotalsPerKindFilter_data()
  {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("amountTitles");
    QTest::newRow("Alle") << 0
                          << QStringList{"Activa (1.299,50 €)", "Passiva (250,00 €)", "Einnahmen (0,00 €)", "Ausgaben (80,00 €)"}
                          << QStringList{"Aktiva\nEinnahme", "Passiva\nAusgabe"};
    QTest::newRow("Aktiva") << 1 << QStringList{"Activa (1.299,50 €)"} << QStringList{"Aktiva"};
    QTest::newRow("Einnahmen-Ausgaben") << 6 << QStringList{"Einnahmen (0,00 €)", "Ausgaben (80,00 €)"}
                                        << QStringList{"Einnahme", "Ausgabe"};
  }
  void titleAndTotalsPerKindFilter()
  {
    QFETCH(int, filter);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, amountTitles);
    const TDruckTabelle grid = Grid(filter, 3);
    TRecordingCanvas c;
    TBuchungenDruck druck(grid, filter, Summen, Euro);
    druck.Build(c);
    QCOMPARE(c.Pages(), 1);

    const TRecordedOp *title = c.Find(1, QStringLiteral("Buchungen"));
    QVERIFY(title);
    QCOMPARE(title->Top, TitelZeile);
    QCOMPARE(title->Font.Size, 11.0);
    // The title is centred in 11 points: half the page width less half the text's width at that
    // size.
    c.Font.Size = 11;
    QCOMPARE(title->Left, c.PageWidth() / 2 - c.TextWidth(QStringLiteral("Buchungen")) / 2);

    // The totals lines in kind order, the first at 22 mm, each beside its square in the kind colour.
    c.Font = TCanvasFont();
    // The canvas font is reset first so the title's size does not carry into the table height h.
    c.Font.Size = 9;
    const int h = c.TextHeight(QStringLiteral("X"));
    QList<TRecordedOp> squares;
    // The kind squares are the fills exactly one text height wide at the left margin.
    for (const TRecordedOp &op : c.OfKind(1, TRecordedOp::Fill))
      if (op.Left == Rand && op.Right == Rand + h)
        squares << op;
    QCOMPARE(squares.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
      const TRecordedOp *line = c.Find(1, lines.at(i));
      QVERIFY2(line, qPrintable(lines.at(i) + " / " + c.Texts(1).join(" | ")));
      QVERIFY(line->Font.Italic);
      // Lines step by h + 70; each text sits 10 below its square's top and 80 right of the square.
      QCOMPARE(line->Top, SummenZeile + 10 + i * (h + 70));
      QCOMPARE(line->Left, Rand + h + 80);
      QCOMPARE(squares.at(i).Top, SummenZeile + i * (h + 70));
    }
    // The colour expected for the first square depends on whether the Aktiva line leads, as it
    // does in filters 0 and 1.
    QCOMPARE(squares.first().Color, lines.first().startsWith("Activa") ? QColor(0xCE, 0xEE, 0xCC) : QColor(0xD2, 0xE9, 0xFF));

    // Hidden amount columns are left out of the table.
    QStringList boldTitles;
    // Bold text boxes within two text lines below TabelleSeite1 are the title cells; a | in a grid
    // title arrives here as a line break.
    for (const TRecordedOp &op : c.OfKind(1, TRecordedOp::TextBox))
      if (op.Font.Bold && op.Top >= TabelleSeite1 && op.Top < TabelleSeite1 + 2 * h)
        boldTitles << op.Str;
    QCOMPARE(boldTitles, QStringList({"Nr", "Buchungs-\nDatum", "Buchungstext", "Kategorie", "Rechn-Nr.\nVertrag-Nr."}) + amountTitles);
  }

  // A right-aligned cell too narrow for its text would keep the text's right end only: 250.000,00
  // would read as 50.000,00. The text is printed smaller, or, past the least size, marked as cut.
  void numbersTooWideForTheirCellAreNeverCutIntoOthers_data()
  {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("250.000,00") << int(spSoll) << QStringLiteral("250.000,00") << true;
    QTest::newRow("-12.345,67") << int(spSoll) << QStringLiteral("-12.345,67") << true;
    QTest::newRow("5-digit number") << int(spNr) << QStringLiteral("10000") << true;
    QTest::newRow("123.456.789.012,34") << int(spSoll) << QStringLiteral("123.456.789.012,34") << false;
    QTest::newRow("1e12") << int(spHaben) << QStringLiteral("1.000.000.000.000,00") << false;
    QTest::newRow("negative, past the least size") << int(spHaben) << QStringLiteral("-123.456.789.012.345,67") << false;
  }
  void numbersTooWideForTheirCellAreNeverCutIntoOthers()
  {
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    // Row 1 of the grid is the first booking row; its cell in col gets the wide text.
    TDruckTabelle grid = Grid(0, 2);
    grid.Rows[1][col] = text;
    TRecordingCanvas c;
    TBuchungenDruck druck(grid, 0, Summen, Euro);
    druck.Build(c);
    // The cell of the first booking row in that column.
    const TRecordedOp *first = c.Find(1, QStringLiteral("05.01.2025"));
    QVERIFY(first);
    const TRecordedOp *cell = nullptr;
    // A column's left edge is Rand plus Pixel times the widths before it; the text box starts
    // Innenrand further in.
    int left = Rand;
    for (int i = 0; i < col; ++i)
      left += Pixel * grid.Widths.at(i);
    for (const TRecordedOp &op : c.OfKind(1, TRecordedOp::TextBox))
      if (op.Left == left + Innenrand && op.Top >= first->Top && op.Top < first->Bottom)
        cell = &op;
    QVERIFY(cell);
    QCOMPARE(cell->Align, caRight);
    QCOMPARE(cell->Bottom, first->Bottom);
    c.Font = cell->Font;
    // Measured in the font the cell was printed with, the text must fit its box, and the size must
    // not go below MinFittedSize.
    QVERIFY2(c.TextWidth(cell->Str) <= cell->Right - cell->Left, qPrintable(cell->Str));
    QVERIFY(cell->Font.Size >= MinFittedSize);
    // Whole means the full text at a size below 9. Otherwise the cell starts with … (or -… for
    // negatives) followed by more than three characters that end the original, so the visible
    // digits are its last ones.
    if (whole) {
      QCOMPARE(cell->Str, text);
      QVERIFY(cell->Font.Size < 9);
    } else {
      const QString mark = text.startsWith(QLatin1Char('-')) ? QStringLiteral("-…") : QStringLiteral("…");
      QVERIFY2(cell->Str.startsWith(mark), qPrintable(cell->Str));
      QVERIFY(cell->Str.size() > mark.size() + 3);
      QVERIFY(text.endsWith(cell->Str.mid(mark.size())));
    }
    // The title above a number column keeps its start as well ("Aktiva" / "Einnahme").
    for (const TRecordedOp &op : c.OfKind(1, TRecordedOp::TextBox))
      if (op.Font.Bold && op.Align == caRight) {
        c.Font = op.Font;
        for (const QString &line : op.Str.split(QLatin1Char('\n')))
          QVERIFY2(c.TextWidth(line) <= op.Right - op.Left, qPrintable(line));
      }
  }

  void totalThatIsNoNumberPrintsOnlyTheUnit()
  {
    // A text that is no number gives the unit alone after a space; -1234.5 gets dot thousands, two
    // comma decimals and the unit.
    QCOMPARE(DruckSummenText(QStringLiteral("abc"), Euro), QStringLiteral(" €"));
    QCOMPARE(DruckSummenText(QStringLiteral("-1234.5"), Euro), QStringLiteral("-1.234,50 €"));
  }

  void pageBreakRepeatsTheTitleRow()
  {
    TRecordingCanvas probe;
    // first + 5 rows overflow page 1 by five.
    const int first = RowsPerPage(probe, TabelleSeite1);
    const TDruckTabelle grid = Grid(0, first + 5);
    TRecordingCanvas c;
    TBuchungenDruck druck(grid, 0, Summen, Euro);
    druck.Build(c);
    QCOMPARE(c.Pages(), 2);
    // Page 2 carries neither the title nor the totals, only the repeated bold title row at
    // TabelleFolge.
    QVERIFY(!c.Find(2, QStringLiteral("Buchungen")));
    QVERIFY(!c.Find(2, QStringLiteral("Activa (1.299,50 €)")));
    const TRecordedOp *nr = c.Find(2, QStringLiteral("Nr"));
    QVERIFY(nr);
    QCOMPARE(nr->Top, TabelleFolge);
    QVERIFY(nr->Font.Bold);
    // Page 2 goes on with the next booking; every row is printed once.
    QVERIFY(c.Find(1, QString::number(first)));
    QVERIFY(!c.Find(1, QString::number(first + 1)));
    QVERIFY(c.Find(2, QString::number(first + 1)));
    QVERIFY(c.Find(2, QString::number(first + 5)));
    // Odd rows grey, even rows white.
    const TRecordedOp *row = c.Find(2, QString::number(first + 1));
    bool grey = false;
    // A stripe is a fill spanning the printable width at the row's top; the last such fill
    // decides, and it is grey only for odd booking numbers.
    for (const TRecordedOp &op : c.OfKind(2, TRecordedOp::Fill))
      if (op.Top == row->Top && op.Left == Rand && op.Right == c.PageWidth() - Rand)
        grey = op.Color == QColor(0xDA, 0xDA, 0xDB);
    QCOMPARE(grey, (first + 1) % 2 == 1);
  }

  void exactlyFullPageStartsNoEmptyPage_data()
  {
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("pages");
    // -1 asks for a single booking; 0 fills page 1 exactly and must still give one page; 1 spills
    // one row onto page 2. The canvas is begun and ended once whatever the page count.
    QTest::newRow("one row") << -1 << 1;
    QTest::newRow("exactly full") << 0 << 1;
    QTest::newRow("one more") << 1 << 2;
  }
  void exactlyFullPageStartsNoEmptyPage()
  {
    QFETCH(int, extra);
    QFETCH(int, pages);
    TRecordingCanvas probe;
    const int first = RowsPerPage(probe, TabelleSeite1);
    const TDruckTabelle grid = Grid(0, extra < 0 ? 1 : first + extra);
    TRecordingCanvas c;
    TBuchungenDruck druck(grid, 0, Summen, Euro);
    druck.Build(c);
    QCOMPARE(c.Pages(), pages);
    QCOMPARE(c.Begun, 1);
    QCOMPARE(c.Ended, 1);
  }

  void longTextEndsInDotsWithinTheMargin()
  {
    // 500 characters in the Buchungstext column, far wider than the page.
    const QString text = QStringLiteral("Anfang ") + QString(493, QLatin1Char('x'));
    QCOMPARE(text.size(), 500);
    TDruckTabelle grid = Grid(0, 1, text);
    TRecordingCanvas c;
    TBuchungenDruck druck(grid, 0, Summen, Euro);
    druck.Build(c);
    const TRecordedOp *cell = nullptr;
    for (const TRecordedOp &op : c.OfKind(1, TRecordedOp::TextBox))
      if (op.Str.startsWith(QStringLiteral("Anfang ")))
        cell = &op;
    QVERIFY(cell);
    // Long text ends in three dots, not the … used for numbers, and may run past its column up to
    // the right margin: it fits within PageWidth minus Rand, while one more x before the dots
    // would not.
    QVERIFY(cell->Str.endsWith(QStringLiteral("...")));
    c.Font = cell->Font;
    const int R = c.PageWidth() - Rand;
    QVERIFY(cell->Left + c.TextWidth(cell->Str) <= R);
    const QString longer = cell->Str.chopped(3) + QStringLiteral("x...");
    QVERIFY(cell->Left + c.TextWidth(longer) > R);
  }

  void columnWidenedPastThePageIsLeftOutWithTheRest()
  {
    TDruckTabelle grid = Grid(0, 2);
    // A column that reaches past the page drops it and every column right of it, while the columns
    // before it are still printed.
    grid.Widths[spKategorie] = 1100;  // 275 mm
    TRecordingCanvas c;
    TBuchungenDruck druck(grid, 0, Summen, Euro);
    druck.Build(c);
    QVERIFY(c.Find(1, QStringLiteral("Buchungstext")));
    QVERIFY(!c.Find(1, QStringLiteral("Kategorie")));
    QVERIFY(!c.Find(1, QStringLiteral("Aktiva\nEinnahme")));
    QVERIFY(!c.Find(1, QStringLiteral("Konten")));
    // A widened column that still fits is printed wider in proportion.
    grid.Widths[spKategorie] = 400;
    TRecordingCanvas wide;
    TBuchungenDruck druck2(grid, 0, Summen, Euro);
    druck2.Build(wide);
    const TRecordedOp *kat = wide.Find(1, QStringLiteral("Kategorie"));
    QVERIFY(kat);
    // A widened column that fits keeps Pixel times its width, less Innenrand on each side for the
    // text box.
    QCOMPARE(kat->Right - kat->Left, Pixel * 400 - 2 * Innenrand);
  }

  void pageNumberCentredBelowTheFooterLine()
  {
    TRecordingCanvas probe;
    const int first = RowsPerPage(probe, TabelleSeite1);
    const int later = RowsPerPage(probe, TabelleFolge);
    // Page 1 takes first rows and page 2 later rows, so the two extra rows start page 3.
    const TDruckTabelle grid = Grid(0, first + later + 2);
    TRecordingCanvas c;
    TBuchungenDruck druck(grid, 0, Summen, Euro);
    druck.Build(c);
    QCOMPARE(c.Pages(), 3);
    const TRecordedOp *number = c.Find(3, QStringLiteral("Seite 3"));
    QVERIFY(number);
    c.Font = number->Font;
    QCOMPARE(number->Font.Size, 8.0);
    QCOMPARE(number->Left, c.PageWidth() / 2 - c.TextWidth(QStringLiteral("Seite 3")) / 2);
    QCOMPARE(number->Top, c.PageHeight() - Fusszeile);
    // The first line drawn on page 3 is the footer rule across the printable width at the page
    // number's top.
    const QList<TRecordedOp> lines = c.OfKind(3, TRecordedOp::Line);
    QVERIFY(!lines.isEmpty());
    const TRecordedOp &footer = lines.first();
    QCOMPARE(QList<int>({footer.Left, footer.Top, footer.Right, footer.Bottom}),
             QList<int>({Rand, c.PageHeight() - Fusszeile, c.PageWidth() - Rand, c.PageHeight() - Fusszeile}));
    QCOMPARE(footer.Pen.Color, QColor(0x4A, 0x4B, 0x4D));
  }
};

QTEST_MAIN(TestPrintout)
#include "test_printout.moc"
