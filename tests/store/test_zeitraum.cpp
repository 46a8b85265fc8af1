/*
 * Tests how a period choice becomes a date range and an SQL condition. ZeitraumGrenzen maps an
 * index and two dd.MM.yyyy fields to a range relative to a given day. Index 0 means all bookings,
 * 1 to 4 the current or last month or year, and 5 the typed dates. ZeitraumBedingung turns the
 * same inputs into a BETWEEN clause with ISO date parameters. ZeitraumKorrektur moves the end date
 * when the start lies after it.
 */
#include "Unit_Func_Zeitraum.h"

#include <QtTest>

class TestZeitraum : public QObject {
  Q_OBJECT

private slots:
  void grenzen_data()
  {
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("erwartet");  // "first..last" or "" for no range
    const QDate jan15(2025, 1, 15);
    const QDate feb29(2024, 2, 29);
    QTest::newRow("all bookings") << jan15 << 0 << "" << "" << "";
    QTest::newRow("current month in January") << jan15 << 1 << "" << "" << "2025-01-01..2025-01-31";
    QTest::newRow("last month crosses the year") << jan15 << 2 << "" << "" << "2024-12-01..2024-12-31";
    QTest::newRow("current year") << jan15 << 3 << "" << "" << "2025-01-01..2025-12-31";
    QTest::newRow("last year") << jan15 << 4 << "" << "" << "2024-01-01..2024-12-31";
    QTest::newRow("current month ends on leap day") << feb29 << 1 << "" << "" << "2024-02-01..2024-02-29";
    QTest::newRow("last month from leap day") << feb29 << 2 << "" << "" << "2024-01-01..2024-01-31";
    QTest::newRow("by dates") << jan15 << 5 << "15.03.2024" << "15.04.2024" << "2024-03-15..2024-04-15";
    // ZeitraumGrenzen keeps the typed order as it is, even when the first date lies after the
    // last.
    QTest::newRow("by dates, first after last is kept") << jan15 << 5 << "15.03.2024" << "01.03.2024" << "2024-03-15..2024-03-01";
    // A field left as its blank mask, or a day like 31.02, gives no valid range.
    QTest::newRow("by dates, empty field") << jan15 << 5 << "01.01.2024" << "  .  .    " << "";
    QTest::newRow("by dates, impossible day") << jan15 << 5 << "31.02.2024" << "01.03.2024" << "";
  }
  void grenzen()
  {
    QFETCH(QDate, heute);
    QFETCH(int, index);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, erwartet);
    const TZeitraum z = ZeitraumGrenzen(index, von, bis, heute);
    // An invalid range is shown as the empty string, matching the "" rows.
    const QString got = z.Gueltig ? z.Erster.toString(Qt::ISODate) + ".." + z.Letzter.toString(Qt::ISODate) : QString();
    QCOMPARE(got, erwartet);
    const TSqlBedingung b = ZeitraumBedingung(QStringLiteral("AND"), index, von, bis, heute);
    if (erwartet.isEmpty()) {
      QVERIFY(b.IsEmpty());
      QVERIFY(b.Params.isEmpty());
    } else {
      QCOMPARE(b.Text, QStringLiteral("AND (Datum BETWEEN ? AND ?)"));
      // The two parameters are the ISO texts on either side of "..", for example "2024-03-15" and
      // "2024-04-15".
      QCOMPARE(b.Params, (QVariantList{erwartet.section("..", 0, 0), erwartet.section("..", 1, 1)}));
    }
  }

  void korrektur_data()
  {
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<QString>("neuBis");
    // When the start lies after the end, the end becomes the start plus one month, and true asks
    // for a reload. 31.01.2024 gives 29.02.2024 because the leap-year February is shorter.
    // Incomplete or impossible input returns false and leaves the end untouched.
    QTest::newRow("first after last: one month on") << "15.03.2024" << "01.03.2024" << true << "15.04.2024";
    QTest::newRow("month end clipped") << "31.01.2024" << "15.01.2024" << true << "29.02.2024";
    QTest::newRow("in order: unchanged") << "01.03.2024" << "15.03.2024" << true << "15.03.2024";
    QTest::newRow("incomplete field: nothing") << "01.03.2024" << "15.03.20  " << false << "15.03.20  ";
    QTest::newRow("impossible date: nothing") << "31.02.2024" << "01.01.2024" << false << "01.01.2024";
  }
  void korrektur()
  {
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(bool, reload);
    QFETCH(QString, neuBis);
    QCOMPARE(ZeitraumKorrektur(von, bis), reload);
    QCOMPARE(bis, neuBis);
  }
};

QTEST_GUILESS_MAIN(TestZeitraum)
#include "test_zeitraum.moc"
