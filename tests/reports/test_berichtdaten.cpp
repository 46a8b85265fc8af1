// The asset report's rows, total and header texts on a small book.

#include "TestBook.h"
#include "TestSupport.h"
#include "Unit_Bericht_Daten.h"
#include "Unit_Func_Format.h"

#include <QtTest>

class TestBerichtDaten : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    // Format settings are applied once, so amounts use a dot for thousands and a comma for
    // decimals, as in "1.000,00".
    UsePrivateHome();
    ApplyFormatSettings();
  }

  void rowsOrderAndTotal()
  {
    // Category arguments are id, parent id, kind and name; booking arguments are id, category,
    // date, kind, text and amount.
    TTestBook b;
    b.Kategorie(QStringLiteral("KT000001"), "", 1, QStringLiteral("Konten"));
    b.Kategorie(QStringLiteral("KT000002"), QStringLiteral("KT000001"), 1, QStringLiteral("Girokonto"));
    // Same name and same sum under the same main category: still two lines.
    b.Kategorie(QStringLiteral("KT000003"), QStringLiteral("KT000001"), 1, QStringLiteral("Girokonto"));
    b.Kategorie(QStringLiteral("KT000004"), "", 1, QStringLiteral("Aktien"));
    b.Kategorie(QStringLiteral("KT000005"), "", 1, QStringLiteral("Bargeld"));  // zero sum
    b.Kategorie(QStringLiteral("KT000006"), "", 1, QStringLiteral("Alt"));      // only outside the period
    b.Kategorie(QStringLiteral("KT000007"), "", 2, QStringLiteral("Kredit"));   // other kind
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000001"), QStringLiteral("2024-03-01"), 1, QStringLiteral("a"), QStringLiteral("10.5"));
    b.Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000002"), QStringLiteral("2024-03-02"), 1, QStringLiteral("b"), QStringLiteral("1000"));
    b.Buchung(QStringLiteral("BU000003"), QStringLiteral("KT000003"), QStringLiteral("2024-03-03"), 1, QStringLiteral("c"), QStringLiteral("1000"));
    b.Buchung(QStringLiteral("BU000004"), QStringLiteral("KT000004"), QStringLiteral("2024-05-01"), 1, QStringLiteral("d"), QStringLiteral("234.25"));
    b.Buchung(QStringLiteral("BU000005"), QStringLiteral("KT000004"), QStringLiteral("2024-06-01"), 1, QStringLiteral("e"), QStringLiteral("1"));
    b.Buchung(QStringLiteral("BU000006"), QStringLiteral("KT000005"), QStringLiteral("2024-06-01"), 1, QStringLiteral("f"), QStringLiteral("5"));
    b.Buchung(QStringLiteral("BU000007"), QStringLiteral("KT000005"), QStringLiteral("2024-06-02"), 1, QStringLiteral("g"), QStringLiteral("-5"));
    b.Buchung(QStringLiteral("BU000008"), QStringLiteral("KT000006"), QStringLiteral("2023-12-31"), 1, QStringLiteral("h"), QStringLiteral("7"));
    b.Buchung(QStringLiteral("BU000009"), QStringLiteral("KT000007"), QStringLiteral("2024-06-01"), 2, QStringLiteral("i"), QStringLiteral("99"));

    TBerichtAuswahl a;
    a.Buchungsart = 0;
    a.Zeitraum = 3;  // current year
    // With today fixed at 2024-08-15, "current year" is 2024. Kind 0 sums Aktien 234.25 + 1 =
    // 235.25, Bargeld 5 − 5 = 0, Konten 10.5 and two Girokonto at 1000 each, for a total of
    // 2245.75. Alt (2023) and Kredit (kind 2) are left out.
    const TBerichtDaten d = ErstelleBerichtDaten(b.Db, b.Dir.filePath(QStringLiteral("test.kxb")), a, QDate(2024, 8, 15));
    QStringList labels, amounts;
    for (const TBerichtZeile &z : d.Zeilen) {
      labels << z.Bezeichnung;
      amounts << z.Betrag;
    }
    QCOMPARE(labels, QStringList({QStringLiteral("Aktien"), QStringLiteral("Bargeld"), QStringLiteral("Konten"),
                                  QStringLiteral("Konten:Girokonto"), QStringLiteral("Konten:Girokonto")}));
    QCOMPARE(amounts, QStringList({QStringLiteral("235,25"), QStringLiteral("0,00"), QStringLiteral("10,50"),
                                   QStringLiteral("1.000,00"), QStringLiteral("1.000,00")}));
    QCOMPARE(d.Gesamtsumme, QStringLiteral("2.245,75"));
    QCOMPARE(d.Buch, QStringLiteral("Vermögensbuch: test.kxb"));
    QCOMPARE(d.ZeitraumZeile, QStringLiteral("Zeitraum 01.01.2024 bis 31.12.2024"));
    QCOMPARE(d.Buchungsart, QStringLiteral("Buchungsart: Aktiva"));
    QCOMPARE(d.Caption, QStringLiteral("Aktiva | Aktuelles Jahr"));

    // All bookings: the old one comes in.
    a.Zeitraum = 0;
    // Without a period, Alt's 7 joins: 6 rows and 2245.75 + 7 = 2252.75.
    const TBerichtDaten alle = ErstelleBerichtDaten(b.Db, QString(), a, QDate(2024, 8, 15));
    QCOMPARE(alle.Zeilen.size(), 6);
    QCOMPARE(alle.ZeitraumZeile, QStringLiteral("Alle Buchungen"));
    QCOMPARE(alle.Gesamtsumme, QStringLiteral("2.252,75"));
  }

  // Kind 3 on an empty book still gives a zero total and a header line that names the kind.
  void emptyKind()
  {
    TTestBook b;
    TBerichtAuswahl a;
    a.Buchungsart = 3;
    const TBerichtDaten d = ErstelleBerichtDaten(b.Db, QString(), a, QDate(2024, 8, 15));
    QVERIFY(d.Zeilen.isEmpty());
    QCOMPARE(d.Gesamtsumme, QStringLiteral("0,00"));
    QCOMPARE(d.Buchungsart, QStringLiteral("Buchungsart: Ausgaben"));
  }

  void periodLine_data()
  {
    QTest::addColumn<int>("zeitraum");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("expected");
    // With today at 2025-01-15, "last year" is 2024, and "last month" crosses back into December
    // 2024.
    QTest::newRow("last year in January") << 4 << QString() << QString() << QStringLiteral("Zeitraum 01.01.2024 bis 31.12.2024");
    QTest::newRow("last month across the year") << 2 << QString() << QString() << QStringLiteral("Zeitraum 01.12.2024 bis 31.12.2024");
    // Dates are shown as typed, even when "3x" does not parse.
    QTest::newRow("by dates as typed") << 5 << QStringLiteral("01.02.2025") << QStringLiteral("3x.02.2025")
                                       << QStringLiteral("Zeitraum 01.02.2025 bis 3x.02.2025");
  }
  void periodLine()
  {
    QFETCH(int, zeitraum);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, expected);
    TBerichtAuswahl a;
    a.Zeitraum = zeitraum;
    a.Von = von;
    a.Bis = bis;
    QCOMPARE(BerichtZeitraumZeile(a, QDate(2025, 1, 15)), expected);
  }

  // An unparsable end date drops the date condition entirely: no BETWEEN and no bound parameters.
  // The 2019 booking therefore counts, and the total is 700,00.
  void unparsableDateDropsCondition()
  {
    TTestBook b;
    b.Kategorie(QStringLiteral("KT000001"), "", 4, QStringLiteral("Miete"));
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000001"), QStringLiteral("2019-03-01"), 4, QStringLiteral("a"), QStringLiteral("700"));
    TBerichtAuswahl a;
    a.Buchungsart = 3;
    a.Zeitraum = 5;
    a.Von = QStringLiteral("01.01.2024");
    a.Bis = QStringLiteral("xx.xx.xxxx");
    const TBerichtAnweisung s = BerichtAnweisung(a, QDate(2025, 1, 15));
    QVERIFY(!s.Text.contains(QStringLiteral("BETWEEN")));
    QVERIFY(s.Params.isEmpty());
    QCOMPARE(ErstelleBerichtDaten(b.Db, QString(), a, QDate(2025, 1, 15)).Gesamtsumme, QStringLiteral("700,00"));
  }
};

QTEST_MAIN(TestBerichtDaten)
#include "test_berichtdaten.moc"
