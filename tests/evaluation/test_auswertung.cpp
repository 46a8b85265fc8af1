// The evaluations' numbers on small books: totals per kind, category slices, the period, the yearly
// history and the corrections of the period and year fields.

#include "TestBook.h"
#include "TestSupport.h"
#include "Unit_Auswertung_Daten.h"
#include "Unit_Auswertung_Verlauf.h"
#include "Unit_Func_Format.h"

#include <QtTest>

namespace {
QStringList Labels(const TAuswertungPie &pie)
{
  QStringList l;
  for (const TAuswertungScheibe &s : pie.Scheiben)
    l << s.Label;
  return l;
}

QList<double> Values(const TAuswertungPie &pie)
{
  QList<double> v;
  for (const TAuswertungScheibe &s : pie.Scheiben)
    v << s.Wert;
  return v;
}

QList<double> Values(const TVerlaufLinie &line)
{
  QList<double> v;
  for (const TVerlaufPunkt &p : line.Punkte)
    v << p.Wert;
  return v;
}

// Label of each point in line order; the year labels carry no leading zeros, so a booking dated
// 0001 shows up as "1" in the stray-year rows below.
QStringList Years(const TVerlaufLinie &line)
{
  QStringList l;
  for (const TVerlaufPunkt &p : line.Punkte)
    l << p.Label;
  return l;
}

// The years after which the chart skips a stretch of empty years.
QStringList Breaks(const TVerlaufLinie &line)
{
  QStringList l;
  // Luecke is set on the point that follows a skipped stretch. With bookings in 0001, 2020 to 2024
  // and 9999, the flags sit on 2020 and 9999, after the left-out 2 to 2019 and 2025 to 9998.
  for (const TVerlaufPunkt &p : line.Punkte)
    if (p.Luecke)
      l << p.Label;
  return l;
}

// Bookings in 2021 and 2023 only: 100 and 50 of the kind given, 30 of its partner kind in 2023.
void HistoryBook(TTestBook &b, int art)
{
  // Kind art + 1 is the partner kind, so art 1 pairs with kind 2 and art 3 with kind 4. The 60 and
  // 40 both fall in 2021, one on its last day, giving 100 for 2021, and 2022 gets no booking at
  // all.
  b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), art, QStringLiteral("Eins"));
  b.Kategorie(QStringLiteral("KT000002"), QStringLiteral(""), art + 1, QStringLiteral("Zwei"));
  b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000001"), QStringLiteral("2021-05-01"), art, QStringLiteral("a"), QStringLiteral("60"));
  b.Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000001"), QStringLiteral("2021-12-31"), art, QStringLiteral("b"), QStringLiteral("40"));
  b.Buchung(QStringLiteral("BU000003"), QStringLiteral("KT000001"), QStringLiteral("2023-01-01"), art, QStringLiteral("c"), QStringLiteral("50"));
  // The partner kind's only booking, so its line reads 0 until 2023 and then 30.5.
  b.Buchung(QStringLiteral("BU000004"), QStringLiteral("KT000002"), QStringLiteral("2023-07-01"), art + 1, QStringLiteral("d"), QStringLiteral("30.5"));
}
}  // namespace

// Calls the evaluation functions directly against each slot's own TTestBook database, with no view
// involved.
class TestAuswertung : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    // Runs once before all slots, so every slot sees the same home directory and number format;
    // the footers compared below are formatted numbers.
    UsePrivateHome();
    ApplyFormatSettings();
  }

  void totalsPerKind()
  {
    TTestBook b;
    b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 1, QStringLiteral("Konten"));
    b.Kategorie(QStringLiteral("KT000002"), QStringLiteral(""), 4, QStringLiteral("Miete"));
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000001"), QStringLiteral("2025-03-01"), 1, QStringLiteral("a"), QStringLiteral("1234.5"));
    b.Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000001"), QStringLiteral("2024-12-31"), 1, QStringLiteral("b"), QStringLiteral("100"));
    b.Buchung(QStringLiteral("BU000003"), QStringLiteral("KT000002"), QStringLiteral("2025-03-02"), 4, QStringLiteral("c"), QStringLiteral("700"));

    // Mode 1 yields all four kinds in a fixed order, even those without bookings. Aktiva is 1234.5
    // + 100 = 1334.5 across both years, and Ausgaben is the 700.
    const TAuswertungPie all = ArtSummen(b.Db, 1, {});
    QCOMPARE(Labels(all), QStringList({"Aktiva", "Passiva", "Einnahmen", "Ausgaben"}));
    QCOMPARE(Values(all), QList<double>({1334.5, 0, 0, 700}));
    // Kind slices carry fixed colours, while category slices leave Farbe invalid, as
    // categorySlices checks.
    QCOMPARE(all.Scheiben.at(0).Farbe, QColor(0x7C, 0xD6, 0x78));
    QCOMPARE(all.Scheiben.at(3).Farbe, QColor(0xFF, 0xC9, 0x64));
    // Kind totals get no footer; only category pies show a Gesamtsumme line.
    QVERIFY(all.Fuss.isEmpty());
    // Mode 2 keeps the first two kinds and mode 3 the last two, each in the same order as mode 1.
    QCOMPARE(Labels(ArtSummen(b.Db, 2, {})), QStringList({"Aktiva", "Passiva"}));
    QCOMPARE(Labels(ArtSummen(b.Db, 3, {})), QStringList({"Einnahmen", "Ausgaben"}));
    QCOMPARE(Values(ArtSummen(b.Db, 3, {})), QList<double>({0, 700}));

    // The period binds its dates once per kind.
    const TSqlBedingung period = AuswertungBedingung({true, QStringLiteral("01.01.2025"), QStringLiteral("31.12.2025")});
    // Only the 2025-03-01 booking lies inside 2025, so Aktiva drops to 1234.5, while the 700 dated
    // 2025 stays.
    QCOMPARE(Values(ArtSummen(b.Db, 1, period)), QList<double>({1234.5, 0, 0, 700}));
    // Four kinds times two dates, von and bis, gives 8 parameters.
    QCOMPARE(ArtSummenAnweisung(1, period).Params.size(), 8);
    // A period without bookings: every kind is 0.
    const TSqlBedingung empty = AuswertungBedingung({true, QStringLiteral("01.01.2030"), QStringLiteral("31.01.2030")});
    // An empty result still gives four slices of 0, not an empty pie.
    QCOMPARE(Values(ArtSummen(b.Db, 1, empty)), QList<double>({0, 0, 0, 0}));
  }

  void periodCondition_data()
  {
    // Each row holds the checkbox state, the typed dates, the expected bound parameters in
    // yyyy-MM-dd form and the expected subtitle.
    QTest::addColumn<bool>("aktiv");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<QString>("untertitel");
    QTest::newRow("checked") << true << "01.02.2025" << "28.02.2025" << QVariantList{"2025-02-01", "2025-02-28"}
                             << "vom 01.02.2025 bis 28.02.2025";
    // Unchecked gives no condition and an empty subtitle, even with valid dates.
    QTest::newRow("unchecked") << false << "01.02.2025" << "28.02.2025" << QVariantList() << "";
    // One invalid date drops the whole condition, yet the subtitle still shows the text exactly as
    // typed.
    QTest::newRow("not a date, subtitle as typed") << true << "01.02.2025" << "3x.02.2025" << QVariantList()
                                                   << "vom 01.02.2025 bis 3x.02.2025";
    // The trailing quote makes the date invalid, so it never reaches the SQL text or the
    // parameters; it appears only in the subtitle.
    QTest::newRow("quote stays a value") << true << "01.02.2025\"" << "28.02.2025" << QVariantList()
                                         << "vom 01.02.2025\" bis 28.02.2025";
  }
  void periodCondition()
  {
    QFETCH(bool, aktiv);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QVariantList, params);
    QFETCH(QString, untertitel);
    const TSqlBedingung c = AuswertungBedingung({aktiv, von, bis});
    QCOMPARE(c.Params, params);
    // IsEmpty goes with the parameter list: no parameters means an empty condition, and two
    // parameters mean a non-empty one.
    QCOMPARE(c.IsEmpty(), params.isEmpty());
    if (!c.IsEmpty())
      QCOMPARE(c.Text, QStringLiteral("AND (Datum BETWEEN ? AND ?)"));
    // The subtitle is built from the same three values, independently of the SQL condition.
    QCOMPARE(AuswertungUntertitel({aktiv, von, bis}), untertitel);
  }

  void categorySlices()
  {
    TTestBook b;
    b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 4, QStringLiteral("Wohnen"));
    b.Kategorie(QStringLiteral("KT000002"), QStringLiteral("KT000001"), 4, QStringLiteral("Strom"));
    b.Kategorie(QStringLiteral("KT000003"), QStringLiteral("KT000001"), 4, QStringLiteral("Strom"));
    b.Kategorie(QStringLiteral("KT000004"), QStringLiteral(""), 4, QStringLiteral("Auto"));
    b.Kategorie(QStringLiteral("KT000005"), QStringLiteral(""), 3, QStringLiteral("Gehalt"));
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000002"), QStringLiteral("2025-01-05"), 4, QStringLiteral("a"), QStringLiteral("80"));
    b.Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000003"), QStringLiteral("2025-01-06"), 4, QStringLiteral("b"), QStringLiteral("80"));
    b.Buchung(QStringLiteral("BU000003"), QStringLiteral("KT000004"), QStringLiteral("2024-01-06"), 4, QStringLiteral("c"), QStringLiteral("12345.67"));
    b.Buchung(QStringLiteral("BU000004"), QStringLiteral("KT000005"), QStringLiteral("2025-01-06"), 3, QStringLiteral("d"), QStringLiteral("3000"));

    // Mode 7 draws the kind-4 categories only, so Gehalt (kind 3) is left out. Wohnen has no
    // bookings of its own and appears only through its children, as "Wohnen:Strom".
    const TAuswertungPie pie = KategorieSummenPie(b.Db, 7, {});
    // Main categories first; two same-named subcategories with the same sum stay two slices.
    QCOMPARE(Labels(pie), QStringList({"Auto", "Wohnen:Strom", "Wohnen:Strom"}));
    // Auto is dated 2024 but counts, because no period is given.
    QCOMPARE(Values(pie), QList<double>({12345.67, 80, 80}));
    // Category slices leave their colour invalid, unlike the kind slices.
    QVERIFY(!pie.Scheiben.at(0).Farbe.isValid());
    // 12345.67 + 80 + 80 = 12505.67, written with a dot for thousands and a comma for decimals.
    QCOMPARE(pie.Fuss, QStringLiteral("Gesamtsumme 12.505,67"));

    const TSqlBedingung period = AuswertungBedingung({true, QStringLiteral("01.01.2025"), QStringLiteral("31.12.2025")});
    // Within 2025 only the two Strom bookings remain: 80 + 80 = 160.
    QCOMPARE(KategorieSummenPie(b.Db, 7, period).Fuss, QStringLiteral("Gesamtsumme 160,00"));
    // Mode 5 finds nothing in this book: no slices, yet the footer still shows a total of 0,00.
    const TAuswertungPie none = KategorieSummenPie(b.Db, 5, {});
    QVERIFY(none.Scheiben.isEmpty());
    QCOMPARE(none.Fuss, QStringLiteral("Gesamtsumme 0,00"));
    // Both the size of the palette and its last entry are fixed, which pins its length and order.
    QCOMPARE(KategoriePalette().size(), 71);
    QCOMPARE(KategoriePalette().last(), QColor(0xCC, 0xFF, 0xCC));
  }

  void history_data()
  {
    // Mode 8 reads kinds 1 and 2, mode 9 kinds 3 and 4. The columns first and second hold the two
    // lines' values per year.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("aktiv");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QList<double>>("first");
    QTest::addColumn<QList<double>>("second");
    // Accumulated: 2021 = 60 + 40 = 100, the empty 2022 carries 100, and 2023 = 100 + 50 = 150.
    // The years end at 2023, the last year with data, not at the reference date's 2026.
    QTest::newRow("accumulated") << 8 << false << "" << "" << QStringList{"2021", "2022", "2023"}
                                 << QList<double>{100, 100, 150} << QList<double>{0, 0, 30.5};
    // Per year, each year shows only its own sum, so 2022 is 0 but is still listed.
    QTest::newRow("per year") << 9 << false << "" << "" << QStringList{"2021", "2022", "2023"}
                              << QList<double>{100, 0, 50} << QList<double>{0, 0, 30.5};
    // Only 2022 and 2023 are shown, yet 2022 starts at 100, because the 2021 bookings are summed
    // before the first shown year.
    QTest::newRow("shown 2022-2023 keeps 2021 in the sum") << 8 << true << "2022" << "2023" << QStringList{"2022", "2023"}
                                                          << QList<double>{100, 150} << QList<double>{0, 30.5};
    // A typed range wider than the data is clipped to the years that have bookings, 2021 to 2023.
    QTest::newRow("shown 2015-2030 only has the data's years") << 8 << true << "2015" << "2030"
                                                               << QStringList{"2021", "2022", "2023"}
                                                               << QList<double>{100, 100, 150} << QList<double>{0, 0, 30.5};
    // With the checkbox off, the typed years are ignored.
    QTest::newRow("years unchecked") << 8 << false << "2022" << "2023" << QStringList{"2021", "2022", "2023"}
                                     << QList<double>{100, 100, 150} << QList<double>{0, 0, 30.5};
    // A year containing letters is not used, so the whole data span is shown, as if the checkbox
    // were off.
    QTest::newRow("letters in a year") << 9 << true << "20x2" << "2023" << QStringList{"2021", "2022", "2023"}
                                       << QList<double>{100, 0, 50} << QList<double>{0, 0, 30.5};
  }
  void history()
  {
    QFETCH(int, mode);
    QFETCH(bool, aktiv);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QStringList, years);
    QFETCH(QList<double>, first);
    QFETCH(QList<double>, second);
    TTestBook b;
    // The book is filled with the pair of kinds the mode reads: 1 and 2 for mode 8, 3 and 4 for
    // mode 9.
    HistoryBook(b, mode == 8 ? 1 : 3);
    // A fixed reference date keeps the expected years independent of the day the test runs.
    const TVerlauf v = ErstelleVerlauf(b.Db, mode, {aktiv, von, bis}, QDate(2026, 12, 14));
    QCOMPARE(v.Untertitel, mode == 8 ? QStringLiteral("Aktiva - Passiva") : QStringLiteral("Einnahmen - Ausgaben"));
    QCOMPARE(v.Linien[0].Label, mode == 8 ? QStringLiteral("Aktiva") : QStringLiteral("Einnahmen"));
    QCOMPARE(v.Linien[1].Farbe, mode == 8 ? QColor(0xFF, 0x9B, 0x9B) : QColor(0xFF, 0xC9, 0x64));
    // Both lines must carry the same year list, so each is checked against it.
    QCOMPARE(Years(v.Linien[0]), years);
    QCOMPARE(Years(v.Linien[1]), years);
    QCOMPARE(Values(v.Linien[0]), first);
    QCOMPARE(Values(v.Linien[1]), second);
  }

  void historyOfEmptyAndStrayBooks()
  {
    TTestBook b;
    // A book without bookings has no data years, so the history falls back to the six years ending
    // with the reference date's year, 2021 to 2026, all 0.
    const TVerlauf empty = ErstelleVerlauf(b.Db, 8, {}, QDate(2026, 12, 14));
    QCOMPARE(Years(empty.Linien[0]), QStringList({"2021", "2022", "2023", "2024", "2025", "2026"}));
    QCOMPARE(Values(empty.Linien[1]), QList<double>(6, 0));

    // A stray year far from the rest: one row per year, not thousands of columns.
    b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 1, QStringLiteral("Eins"));
    // 0001 lies far before 2025. The shown range 2024 to 2026 below leaves it out as a column, but
    // its 1 is still accumulated.
    b.Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000001"), QStringLiteral("0001-01-01"), 1, QStringLiteral("a"), QStringLiteral("1"));
    b.Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000001"), QStringLiteral("2025-01-01"), 1, QStringLiteral("b"), QStringLiteral("2"));
    // An undated booking: its 4 must reach no year, otherwise 2025 would read 7.
    b.Buchung(QStringLiteral("BU000003"), QStringLiteral("KT000001"), QStringLiteral("kein Datum"), 1, QStringLiteral("c"), QStringLiteral("4"));
    const TVerlauf stray = ErstelleVerlauf(b.Db, 8, {true, QStringLiteral("2024"), QStringLiteral("2026")}, QDate(2026, 12, 14));
    // 2026 is typed and is the reference year, yet it is missing: the range ends at 2025, the last
    // year with data.
    QCOMPARE(Years(stray.Linien[0]), QStringList({"2024", "2025"}));
    // 2024 = 1 carried over from 0001; 2025 = 1 + 2 = 3.
    QCOMPARE(Values(stray.Linien[0]), QList<double>({1, 3}));
    // The span runs from 1 to 2025; the undated booking adds no year.
    const TJahrBereich range = DatenJahre(b.Db, QDate(2026, 12, 14));
    QCOMPARE(range.Von, 1);
    QCOMPARE(range.Bis, 2025);
  }

  // Stray bookings dated 0001 and 9999 beside 2020 to 2024: the empty millennia are left out with a
  // break, the real years keep their values, the stray ones count.
  void historyWithStrayYears_data()
  {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QStringList>("breaks");
    QTest::addColumn<QList<double>>("first");
    QTest::addColumn<QList<double>>("second");
    // Year 0001 is labelled "1", since the labels have no leading zeros.
    const QStringList all{"1", "2020", "2021", "2022", "2023", "2024", "9999"};
    // Accumulated: 10 from 0001, then +100 for each year 2020 to 2024 up to 510, and +1 in 9999
    // gives 511. The partner kind's 40 from 2022 carries forward on the second line.
    QTest::newRow("accumulated") << 8 << "" << "" << all << QStringList{"2020", "9999"}
                                 << QList<double>{10, 110, 210, 310, 410, 510, 511} << QList<double>{0, 0, 0, 40, 40, 40, 40};
    // Per year, 9999 shows only its own 1, and the partner line is 40 in 2022 alone.
    QTest::newRow("per year") << 9 << "" << "" << all << QStringList{"2020", "9999"}
                              << QList<double>{10, 100, 100, 100, 100, 100, 1} << QList<double>{0, 0, 0, 40, 0, 0, 0};
    // Typing exactly the data span gives the same result as no period at all.
    QTest::newRow("typed 0001 to 9999") << 8 << "0001" << "9999" << all << QStringList{"2020", "9999"}
                                        << QList<double>{10, 110, 210, 310, 410, 510, 511}
                                        << QList<double>{0, 0, 0, 40, 40, 40, 40};
    // Short empty stretches at either end of a typed range are drawn year by year.
    QTest::newRow("typed 2018 to 2030") << 8 << "2018" << "2030"
                                        << QStringList{"2018", "2019", "2020", "2021", "2022", "2023", "2024",
                                                       "2025", "2026", "2027", "2028", "2029", "2030"}
                                        << QStringList()
                                        << QList<double>{10, 10, 110, 210, 310, 410, 510, 510, 510, 510, 510, 510, 510}
                                        << QList<double>{0, 0, 0, 0, 40, 40, 40, 40, 40, 40, 40, 40, 40};
    // 1000 is kept as the typed start with 0, since per-year values do not carry the 10 from 0001.
    // A break then jumps to 2020.
    QTest::newRow("typed 1000 to 2021") << 9 << "1000" << "2021" << QStringList{"1000", "2020", "2021"}
                                        << QStringList{"2020"} << QList<double>{0, 100, 100} << QList<double>{0, 0, 0};
  }
  void historyWithStrayYears()
  {
    QFETCH(int, mode);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QStringList, years);
    QFETCH(QStringList, breaks);
    QFETCH(QList<double>, first);
    QFETCH(QList<double>, second);
    // Same kind pairing as HistoryBook: mode 8 books kinds 1 and 2, mode 9 kinds 3 and 4.
    const int art = mode == 8 ? 1 : 3;
    TTestBook b;
    b.Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), art, QStringLiteral("Eins"));
    b.Kategorie(QStringLiteral("KT000002"), QStringLiteral(""), art + 1, QStringLiteral("Zwei"));
    // Running counter that gives each booking a unique six-digit id, BU000001, BU000002 and so on.
    int id = 0;
    // Books into KT000001 for kind art and into KT000002 otherwise, so each category holds a
    // single kind.
    auto book = [&](const QString &date, int kind, const QString &amount) {
      b.Buchung(QStringLiteral("BU%1").arg(++id, 6, 10, QLatin1Char('0')), kind == art ? QStringLiteral("KT000001") : QStringLiteral("KT000002"),
                date, kind, QStringLiteral("x"), amount);
    };
    book(QStringLiteral("0001-03-01"), art, QStringLiteral("10"));
    for (int year = 2020; year <= 2024; ++year)
      book(QStringLiteral("%1-06-15").arg(year), art, QStringLiteral("100"));
    book(QStringLiteral("9999-12-31"), art, QStringLiteral("1"));
    book(QStringLiteral("2022-02-02"), art + 1, QStringLiteral("40"));
    // The period is active only when a start year is given, so the rows with an empty von cover
    // the unchecked case.
    const TVerlauf v = ErstelleVerlauf(b.Db, mode, {!von.isEmpty(), von, bis}, QDate(2026, 12, 14));
    // Every line must share the same years and the same breaks.
    for (const TVerlaufLinie &line : v.Linien) {
      QCOMPARE(Years(line), years);
      QCOMPARE(Breaks(line), breaks);
    }
    QCOMPARE(Values(v.Linien[0]), first);
    QCOMPARE(Values(v.Linien[1]), second);
  }

  void yearCorrection_data()
  {
    // JahrKorrektur may change bis in place. acts says whether von was taken as a usable year,
    // whether or not bis moved.
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("acts");
    QTest::addColumn<QString>("result");
    QTest::newRow("before") << "2020" << "2024" << true << "2024";
    // bis must end after von, so an equal year moves bis to von + 1, here 2025.
    QTest::newRow("equal moves bis") << "2024" << "2024" << true << "2025";
    // 2030 is after 2024, so bis becomes 2030 + 1 = 2031.
    QTest::newRow("after moves bis") << "2030" << "2024" << true << "2031";
    // Incomplete or non-numeric years are ignored, and bis is left untouched.
    QTest::newRow("half typed") << "202" << "2024" << false << "2024";
    QTest::newRow("letters") << "20a4" << "2024" << false << "2024";
    QTest::newRow("year 0000") << "0000" << "2024" << false << "2024";
    // 9999 is accepted, but bis cannot move to 10000, so it stays at 2024.
    QTest::newRow("last year stays") << "9999" << "2024" << true << "2024";
  }
  void yearCorrection()
  {
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(bool, acts);
    QFETCH(QString, result);
    // The call changes bis through its reference, which the next line checks.
    QCOMPARE(JahrKorrektur(von, bis), acts);
    QCOMPARE(bis, result);
  }
};

// A plain core application is enough here, since these calls create no widgets.
QTEST_GUILESS_MAIN(TestAuswertung)
#include "test_auswertung.moc"
