// The asset report's page layout on a recording canvas with fixed text metrics (A4 portrait).

#include "RecordingCanvas.h"
#include "Unit_Bericht_Daten.h"
#include "Unit_Bericht_Layout.h"

#include <QtTest>
#include <stdexcept>

namespace {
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
    BaueBericht(c, [] { return Daten(3); });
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
    QCOMPARE(first->Top, 5300 + 2 * 487 + h);
    QCOMPARE(first->Font.Size, 10.0);
    // Amounts end at the right edge.
    const TRecordedOp *amount = c.Find(1, QStringLiteral("1.234,50"));
    QCOMPARE(amount->Left + c.TextWidth(QStringLiteral("1.234,50")), 19000);
    // Rule and total: one empty row after the last row.
    const TRecordedOp *total = c.Find(1, QStringLiteral("Gesamtsumme"));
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
    BaueBericht(c, [rows] { return Daten(rows); });
    QCOMPARE(c.Pages(), pages);
    const TRecordedOp *last = c.Find(lastRowPage, QStringLiteral("Konto %1").arg(rows));
    QVERIFY(last);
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

  void failedReadEndsTheDocument()
  {
    TRecordingCanvas c = Portrait();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             BaueBericht(c, []() -> TBerichtDaten { throw std::runtime_error("kaputt"); }));
    QCOMPARE(c.Begun, 1);
    QCOMPARE(c.Ended, 1);
  }
};

QTEST_MAIN(TestBerichtLayout)
#include "test_berichtlayout.moc"
