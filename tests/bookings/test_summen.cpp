/*
 * Checks the per-kind totals that BerechneSummen computes from a book of four bookings under
 * different filters, and the SQL text that SummenAnweisung builds for them. Each row of
 * perFilter_data sets the kind selection, the search text and the view. It then lists the expected
 * sums for kinds 1 to 4 and the labels of the chart slices, which appear only for the kinds that
 * the filter admits.
 */
#include "TestBook.h"
#include "Unit_Buchungen_Summen.h"

#include <QtTest>

class TestSummen : public QObject {
  Q_OBJECT

private slots:
  void perFilter_data()
  {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("suche");
    QTest::addColumn<int>("ansicht");
    QTest::addColumn<QStringList>("summen");  // kinds 1 to 4
    QTest::addColumn<QStringList>("labels");
    // Kind 1 totals 1500.00 + (-200.50) = 1299.5. A kind with no matching booking is expected as
    // "0,00".
    QTest::newRow("all") << 0 << "" << 0 << QStringList{"1299.5", "250", "0,00", "80"}
                         << QStringList{"Aktiva", "Passiva", "Einnahmen", "Ausgaben"};
    // Filter 2 keeps only kind 2, yet all four sums are still read and the other three come out as
    // zero.
    QTest::newRow("Passiva only") << 2 << "" << 0 << QStringList{"0,00", "250", "0,00", "0,00"} << QStringList{"Passiva"};
    QTest::newRow("Einnahmen-Ausgaben") << 6 << "" << 0 << QStringList{"0,00", "0,00", "0,00", "80"}
                                        << QStringList{"Einnahmen", "Ausgaben"};
    // "geh" matches only the text "Gehalt", so kind 1 shows 1500 alone.
    QTest::newRow("search") << 0 << "geh" << 0 << QStringList{"1500", "0,00", "0,00", "0,00"}
                            << QStringList{"Aktiva", "Passiva", "Einnahmen", "Ausgaben"};
    // With view 4 and the reference date 2025-06-01, only the 2024 bookings count, which leaves
    // 1500 and 250.
    QTest::newRow("period") << 5 << "" << 4 << QStringList{"1500", "250", "0,00", "0,00"} << QStringList{"Aktiva", "Passiva"};
    QTest::newRow("search without match") << 0 << "nichts" << 0 << QStringList{"0,00", "0,00", "0,00", "0,00"}
                                          << QStringList{"Aktiva", "Passiva", "Einnahmen", "Ausgaben"};
  }
  void perFilter()
  {
    QFETCH(int, filter);
    QFETCH(QString, suche);
    QFETCH(int, ansicht);
    QFETCH(QStringList, summen);
    QFETCH(QStringList, labels);
    TTestBook b;
    b.Buchung("BU000001", "KT1", "2024-01-05", 1, "Gehalt", "1500.00");
    b.Buchung("BU000002", "KT1", "2025-01-05", 1, "Abbuchung", "-200.50");
    b.Buchung("BU000003", "KT2", "2024-02-01", 2, "Kredit", "250");
    b.Buchung("BU000004", "KT4", "2025-03-01", 4, "Essen", "80");
    TBuchungsFilter f;
    f.Buchungsart = filter;
    f.Suche = suche;
    f.Ansicht = ansicht;
    const TBuchungsSummen s = BerechneSummen(b.Db, f, QDate(2025, 6, 1));
    QCOMPARE((QStringList{s.Summe[1], s.Summe[2], s.Summe[3], s.Summe[4]}), summen);
    QStringList got;
    for (const TSummenScheibe &sl : s.Scheiben) {
      got << sl.Label;
      // Each slice's colour must equal the strong colour of its own kind.
      QCOMPARE(sl.Farbe, ArtFarbeStark(sl.Art));
    }
    QCOMPARE(got, labels);
    // The first slice carries the number itself, 1299.5, not the formatted text.
    if (filter == 0 && suche.isEmpty())
      QCOMPARE(s.Scheiben.at(0).Wert, 1299.5);
  }

  void onePassOverTheMatchingBookings()
  {
    TBuchungsFilter f;
    f.Buchungsart = 6;
    f.Suche = QStringLiteral("Miete");
    // The statement sums only the kinds that filter 6 admits. The search appears as a bound
    // placeholder rather than as literal text.
    QCOMPARE(SummenAnweisung(f, QDate(2024, 1, 1)).Text.split("\r\n"),
             (QStringList{"SELECT", "SUM(CASE WHEN Buchungsart='3' THEN Betrag END) AS Einnahmen",
                          ",SUM(CASE WHEN Buchungsart='4' THEN Betrag END) AS Ausgaben", "FROM tab_buchungen",
                          "WHERE (Buchungsart IN ('3','4'))", "AND (Buchungstext LIKE ?)"}));
  }

  void emptyBookGivesZeroSlices()
  {
    TTestBook b;
    const TBuchungsSummen s = BerechneSummen(b.Db, TBuchungsFilter(), QDate(2025, 6, 1));
    // An empty book still yields one slice for each of the four kinds, each with the value zero.
    QCOMPARE(s.Scheiben.size(), 4);
    for (const TSummenScheibe &sl : s.Scheiben)
      QCOMPARE(sl.Wert, 0.0);
  }
};

QTEST_GUILESS_MAIN(TestSummen)
#include "test_summen.moc"
