// The asset report's page layout on a recording canvas with fixed text metrics (A4 portrait).

#include "RecordingCanvas.h"
#include "Unit_Bericht_Daten.h"
#include "Unit_Bericht_Layout.h"

#include <QtTest>
#include <stdexcept>

namespace {
// A report with a fixed header, rows named "Konto 1" to "Konto n" each with 1.234,50, and a fixed
// total text.
TBerichtDaten Daten(int rows)
{
  TBerichtDaten d;
  d.Titel = QStringLiteral("Vermögensbericht");
  d.Buch = QStringLiteral("Vermögensbuch: test.kxb");
  d.ZeitraumZeile = QStringLiteral("Alle Buchungen");
  d.Buchungsart = QStringLiteral("Buchungsart: Aktiva");
  for (int i = 0; i < rows; ++i)
    d.Zeilen.append({QStringLiteral("Konto %1").arg(i + 1), QStringLiteral("1.234,50")});
  d.Gesamtsumme = QStringLiteral("99.999,00");
  return d;
}

// A4 portrait on the recording canvas: 21000 by 29700 units. The tests expect 2000-unit margins,
// so the line runs from 2000 to 19000.
TRecordingCanvas Portrait()
{
  TRecordingCanvas c;
  c.Width = 21000;
  c.Height = 29700;
  return c;
}
}  // namespace

class TestBerichtLayout : public QObject {
  Q_OBJECT
private slots:
  void headerAndFirstRows()
  {
    TRecordingCanvas c = Portrait();
    // The read callback does nothing, so the report comes from the data passed in.
    BaueBericht(c, Daten(3), [](TBerichtDaten &) {});
    QCOMPARE(c.Pages(), 1);
    QCOMPARE(c.Ended, 1);
    const TRecordedOp *title = c.Find(1, QStringLiteral("Vermögensbericht"));
    QVERIFY(title);
    QCOMPARE(QPoint(title->Left, title->Top), QPoint(2000, 2000));
    QCOMPARE(title->Font.Size, 16.0);
    QVERIFY(title->Font.Bold);
    QCOMPARE(c.Find(1, QStringLiteral("Vermögensbuch: test.kxb"))->Top, 3000);
    QCOMPARE(c.Find(1, QStringLiteral("Alle Buchungen"))->Top, 3700);
    QCOMPARE(c.Find(1, QStringLiteral("Buchungsart: Aktiva"))->Top, 5300);
    // The rule two 12 pt lines below, the first row one 10 pt row (text height + 30) further.
    const QList<TRecordedOp> lines = c.OfKind(1, TRecordedOp::Line);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first().Top, 5300 + 2 * 487);
    QCOMPARE(lines.first().Left, 2000);
    QCOMPARE(lines.first().Right, 19000);
    const int h = 406 + 30;
    const TRecordedOp *first = c.Find(1, QStringLiteral("Konto 1"));
    // 5300 + 2 × 487 puts the rule at 6274, and the first row is one row lower at 6710.
    QCOMPARE(first->Top, 5300 + 2 * 487 + h);
    QCOMPARE(first->Font.Size, 10.0);
    // Amounts end at the right edge.
    const TRecordedOp *amount = c.Find(1, QStringLiteral("1.234,50"));
    QCOMPARE(amount->Left + c.TextWidth(QStringLiteral("1.234,50")), 19000);
    // Rule and total: one empty row after the last row.
    const TRecordedOp *total = c.Find(1, QStringLiteral("Gesamtsumme"));
    // With 3 rows the last row is at first + 2h. The rule comes two rows after it (one empty row
    // between them) and the total one row after the rule.
    QCOMPARE(lines.last().Top, first->Top + 4 * h);
    QCOMPARE(total->Top, first->Top + 5 * h);
    QVERIFY(total->Font.Bold);
  }

  void pageBreaks_data()
  {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rulePage");
    QTest::addColumn<int>("lastRowPage");
    QTest::addColumn<int>("ruleTop");  // on the rule's page
    // 48 rows fill the first page down to the bottom limit; 44 leave room for the total block.
    QTest::newRow("total fits") << 44 << 1 << 1 << 1 << 6710 + 45 * 436;
    QTest::newRow("total moves") << 45 << 2 << 2 << 1 << 2000;
    QTest::newRow("page full") << 48 << 2 << 2 << 1 << 2000;
    // Row 48 ends at 6710 + 47 × 436 + 436 = 27638, inside the 27700 limit; row 49 would end at
    // 28074. So row 49 starts page 2 at 2000, and the rule follows two rows later.
    QTest::newRow("row breaks") << 49 << 2 << 2 << 2 << 2000 + 2 * 436;
  }
  void pageBreaks()
  {
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(int, rulePage);
    QFETCH(int, lastRowPage);
    QFETCH(int, ruleTop);
    TRecordingCanvas c = Portrait();
    BaueBericht(c, Daten(rows), [](TBerichtDaten &) {});
    QCOMPARE(c.Pages(), pages);
    const TRecordedOp *last = c.Find(lastRowPage, QStringLiteral("Konto %1").arg(rows));
    QVERIFY(last);
    // Every row, on whatever page, has to end above 27700, the page height less the bottom margin.
    QVERIFY(last->Top + 436 < 27700);
    const QList<TRecordedOp> rules = c.OfKind(rulePage, TRecordedOp::Line);
    QVERIFY(!rules.isEmpty());
    QCOMPARE(rules.last().Top, ruleTop);
    QCOMPARE(c.Find(rulePage, QStringLiteral("Gesamtsumme"))->Top, ruleTop + 436);
    // Further pages carry no header.
    if (rulePage > 1)
      QVERIFY(!c.Find(rulePage, QStringLiteral("Vermögensbericht")));
    if (lastRowPage > 1)
      QCOMPARE(c.Find(2, QStringLiteral("Konto 49"))->Top, 2000);
  }

  void failedReadEndsTheDocumentBelowTheHeader()
  {
    TRecordingCanvas c = Portrait();
    // The read callback throws after the header is drawn. The document must still be begun and
    // ended exactly once, and the exception must still reach the caller.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             BaueBericht(c, Daten(0), [](TBerichtDaten &) { throw std::runtime_error("kaputt"); }));
    QCOMPARE(c.Begun, 1);
    QCOMPARE(c.Ended, 1);
    // The page shows what was asked for, not an empty sheet.
    QCOMPARE(c.Texts(1), QStringList({"Vermögensbericht", "Vermögensbuch: test.kxb", "Alle Buchungen", "Buchungsart: Aktiva"}));
  }

  void rowsReadAfterTheHeaderAreDrawn()
  {
    TRecordingCanvas c = Portrait();
    int textsWhenRead = -1;
    // The callback counts the page's texts when it runs. That is 4, the header lines, so the rows
    // are read only after the header is drawn, and rows added by the callback are then drawn.
    BaueBericht(c, Daten(0), [&](TBerichtDaten &d) {
      textsWhenRead = int(c.Texts(1).size());
      d.Zeilen.append({QStringLiteral("Girokonto"), QStringLiteral("5,00")});
      d.Gesamtsumme = QStringLiteral("5,00");
    });
    QCOMPARE(textsWhenRead, 4);
    QVERIFY(c.Find(1, QStringLiteral("Girokonto")));
    QCOMPARE(c.Texts(1).last(), QStringLiteral("5,00"));
  }

  // Names from books written elsewhere may be of any length; amounts of any size.
  void longNamesEndBeforeTheAmountsAndAmountsFitTheLine_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("nameWhole");
    QTest::addColumn<bool>("amountWhole");
    // 34 characters plus 80 wide letters, far more than fits left of the amount.
    const QString longName = QStringLiteral("Depot bei der Genossenschaftsbank:") + QString(80, QLatin1Char('W'));
    QTest::newRow("long name, small amount") << longName << QStringLiteral("1.234,50") << false << true;
    QTest::newRow("long name, 123.456.789.012,34") << longName << QStringLiteral("123.456.789.012,34") << false << true;
    QTest::newRow("long name, -12.345,67") << longName << QStringLiteral("-12.345,67") << false << true;
    QTest::newRow("short name, 1e12") << QStringLiteral("Konten:Girokonto") << QStringLiteral("1.000.000.000.000,00") << true << true;
    QTest::newRow("amount wider than half the line: smaller")
      << QStringLiteral("Konten:Girokonto") << QStringLiteral("-1") + QString(60, QLatin1Char('0')) + QStringLiteral(",00")
      << true << true;
    QTest::newRow("amount too wide even at the least size: marked")
      << QStringLiteral("Konten:Girokonto") << QStringLiteral("-1") + QString(120, QLatin1Char('0')) + QStringLiteral(",00")
      << true << false;
  }
  // The row's label and amount are found as the two texts after the last header line. The amount
  // must end at 19000 and stay in the right half (left ≥ 2000 + 17000 / 2 = 10500). Its baseline,
  // top plus text height at its own font, must match the label's. The label must end at least
  // BetragAbstand before the amount.
  void longNamesEndBeforeTheAmountsAndAmountsFitTheLine()
  {
    QFETCH(QString, name);
    QFETCH(QString, amount);
    QFETCH(bool, nameWhole);
    QFETCH(bool, amountWhole);
    TBerichtDaten d = Daten(0);
    d.Zeilen.append({name, amount});
    TRecordingCanvas c = Portrait();
    BaueBericht(c, d, [](TBerichtDaten &) {});
    const QStringList texts = c.Texts(1);
    const int i = int(texts.indexOf(QStringLiteral("Buchungsart: Aktiva"))) + 1;
    const TRecordedOp *label = c.Find(1, texts.at(i));
    const TRecordedOp *betrag = c.Find(1, texts.at(i + 1));
    QVERIFY(label && betrag);
    QCOMPARE(label->Left, 2000);
    // A smaller amount stands on the same line as its name.
    c.Font = label->Font;
    const int bottom = label->Top + c.TextHeight(QStringLiteral("X"));
    c.Font = betrag->Font;
    QCOMPARE(betrag->Top + c.TextHeight(QStringLiteral("X")), bottom);
    const int betragWidth = c.TextWidth(betrag->Str);
    QCOMPARE(betrag->Left + betragWidth, 19000);
    QVERIFY(betrag->Left >= 2000 + 17000 / 2);
    if (amountWhole) {
      QCOMPARE(betrag->Str, amount);
    } else {
      // A cut amount keeps its minus sign and its last digits, with an ellipsis after the sign.
      QVERIFY2(betrag->Str.startsWith(QStringLiteral("-…")), qPrintable(betrag->Str));
      QVERIFY(amount.endsWith(betrag->Str.mid(2)));
    }
    c.Font = label->Font;
    QVERIFY(label->Left + c.TextWidth(label->Str) <= betrag->Left - BerichtLayout::BetragAbstand);
    if (nameWhole) {
      QCOMPARE(label->Str, name);
    } else {
      QVERIFY2(label->Str.endsWith(QStringLiteral("…")), qPrintable(label->Str));
      QVERIFY(name.startsWith(label->Str.chopped(1)));
      // A cut name still has to keep more than 40 characters, so the cut is not made much shorter
      // than needed.
      QVERIFY(label->Str.size() > 40);
    }
  }
};

QTEST_MAIN(TestBerichtLayout)
#include "test_berichtlayout.moc"
