/*
 * Tests the booking list from filter to output: the SQL text and parameters BuchungenAnweisung
 * builds, whether SQLite serves its ORDER BY from the date index, which bookings a search finds,
 * the category lists with subcategory paths, the cells TBuchungenModel shows per row, the amount
 * columns per kind filter and the CSV export. The data tests fill a TTestBook, load
 * TKategorieListen from its database and hand a statement from BuchungenAnweisung to
 * TBuchungenModel::Laden, which takes the lists for category names. Rows come back in date order,
 * with an empty row after the bookings.
 */
#include "TestBook.h"
#include "TestSupport.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_Database.h"
#include "Unit_Func_CSV.h"

#include <QtTest>
#include <memory>

namespace {
// Reads BuchungsID of every model row in row order, so one comparison checks both which bookings
// were loaded and their order.
QStringList IDs(TBuchungenModel &m)
{
  QStringList ids;
  for (int r = 0; r < m.BuchungCount(); ++r)
    ids << m.Buchung(r).BuchungsID;
  return ids;
}
}  // namespace

class TestListe : public QObject {
  Q_OBJECT
  std::unique_ptr<TTestBook> book;

  // Makes a new book on each call, so data rows never share bookings. The texts differ where the
  // search rows need it: quote, percent and underscore in BU000003, a backslash and kind 3 in
  // BU000004, empty text in BU000005, and BU000006 a year earlier so it sorts first.
  void FillSearchBook()
  {
    book = std::make_unique<TTestBook>();
    book->Kategorie("KT000001", "", 4, "Wohnen");
    book->Buchung("BU000001", "KT000001", "2024-05-03", 4, "Miete Mai", "800", "R-1");
    book->Buchung("BU000002", "KT000001", "2024-06-03", 4, "Untermiete Juni", "200", "R-2");
    book->Buchung("BU000003", "KT000001", "2024-06-10", 4, "Zoll \"alt\" 50%", "20", "A_7");
    book->Buchung("BU000004", "KT000001", "2024-07-01", 3, "C:\\Pfad", "10", "");
    book->Buchung("BU000005", "KT000001", "2024-07-02", 4, "", "5", "");
    book->Buchung("BU000006", "KT000001", "2023-06-15", 4, "Miete alt", "700", "");
  }

private slots:
  void initTestCase() { UsePrivateHome(); }

  // Ansicht 1 with 2024-03-10 gives the bounds 2024-03-01 and 2024-03-31, the month of that date.
  // The search text goes as a parameter wrapped in %, while the kind is written into the text;
  // lines before the eighth are not compared.
  void statementLinesInOrder()
  {
    TBuchungsFilter f;
    f.Suche = QStringLiteral("Miete");
    f.Buchungsart = 4;
    f.Ansicht = 1;
    const TSqlAnweisung a = BuchungenAnweisung(f, QDate(2024, 3, 10));
    const QStringList lines = a.Text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.mid(7), (QStringList{"FROM tab_buchungen", "WHERE (Buchungstext LIKE ?)", "AND (Buchungsart='4')",
                                        "AND (Datum BETWEEN ? AND ?)", "ORDER BY Datum"}));
    QCOMPARE(a.Params, (QVariantList{"%Miete%", "2024-03-01", "2024-03-31"}));

    // Kind filter alone: its line takes the WHERE.
    TBuchungsFilter g;
    // Filter 6 covers kinds 3 and 4, hence an IN list.
    g.Buchungsart = 6;
    QVERIFY(BuchungenAnweisung(g, QDate(2024, 3, 10)).Text.contains("\r\nWHERE (Buchungsart IN (3,4))\r\nORDER BY Datum"));
  }

  void listIsReadInDateOrderWithoutSorting_data()
  {
    QTest::addColumn<QString>("suche");
    QTest::newRow("all bookings") << "";
    QTest::newRow("with a search") << "miete";
  }
  void listIsReadInDateOrderWithoutSorting()
  {
    // The index made on opening serves ORDER BY Datum, so a long list is not sorted on every load.
    QFETCH(QString, suche);
    FillSearchBook();
    TBuchungsFilter f;
    f.Suche = suche;
    const TSqlAnweisung a = BuchungenAnweisung(f, QDate(2024, 1, 1));
    // Column 3 of each SQLite plan row is its detail text; a TEMP B-TREE step would mean the rows
    // are sorted for ORDER BY instead of read in index order.
    QSqlQuery plan = book->Db.Run(QStringLiteral("EXPLAIN QUERY PLAN ") + a.Text, a.Params);
    QStringList steps;
    while (plan.next())
      steps << plan.value(3).toString();
    QVERIFY2(steps.join(' ').contains(QStringLiteral("ix_buchungen_datum")), qPrintable(steps.join(" | ")));
    QVERIFY2(!steps.join(' ').contains(QStringLiteral("TEMP B-TREE")), qPrintable(steps.join(" | ")));
  }

  void search_data()
  {
    QTest::addColumn<int>("feld");
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("ansicht");
    QTest::addColumn<QString>("suche");
    QTest::addColumn<QStringList>("erwartet");
    // Expected IDs are in date order, so BU000006 from 2023 comes first; SQLite's LIKE ignores
    // case for A-Z, so miete finds Miete and Untermiete.
    QTest::newRow("miete ignores case of A-Z") << 0 << 0 << 0 << "miete" << QStringList{"BU000006", "BU000001", "BU000002"};
    // An underscore matches any one character in LIKE, so only the empty text of BU000005 is
    // missed.
    QTest::newRow("underscore: every non-empty text") << 0 << 0 << 0 << "_"
                                                     << QStringList{"BU000006", "BU000001", "BU000002", "BU000003", "BU000004"};
    QTest::newRow("percent is a wildcard") << 0 << 0 << 0 << "Zoll%50" << QStringList{"BU000003"};
    QTest::newRow("double quote is searched for") << 0 << 0 << 0 << "\"alt\"" << QStringList{"BU000003"};
    QTest::newRow("backslash is searched for") << 0 << 0 << 0 << "C:\\" << QStringList{"BU000004"};
    // The text is bound as a parameter and only searched for; search then still counts six
    // bookings.
    QTest::newRow("SQL words find nothing") << 0 << 0 << 0 << "'); DELETE FROM tab_buchungen; --" << QStringList{};
    QTest::newRow("receipt column") << 1 << 0 << 0 << "R-" << QStringList{"BU000001", "BU000002"};
    // Kind 4 in Ansicht 3 around 2024-08-01 keeps the 2024 rent bookings and drops BU000006 from
    // 2023; kind 3 in the next row leaves only the backslash booking, which has no rent text.
    QTest::newRow("with kind and period") << 0 << 4 << 3 << "miete" << QStringList{"BU000001", "BU000002"};
    QTest::newRow("kind excludes") << 0 << 3 << 0 << "miete" << QStringList{};
  }
  void search()
  {
    QFETCH(int, feld);
    QFETCH(int, art);
    QFETCH(int, ansicht);
    QFETCH(QString, suche);
    QFETCH(QStringList, erwartet);
    FillSearchBook();
    TKategorieListen listen;
    TBuchungenModel model(&listen);
    TBuchungsFilter f;
    f.SuchFeld = feld;
    f.Buchungsart = art;
    f.Ansicht = ansicht;
    f.Suche = suche;
    model.Laden(book->Db, BuchungenAnweisung(f, QDate(2024, 8, 1)));
    QCOMPARE(IDs(model), erwartet);
    QCOMPARE(book->Wert("SELECT COUNT(*) FROM tab_buchungen"), QStringLiteral("6"));
  }

  void categoryListsInByteOrderWithSubcategories()
  {
    TTestBook b;
    b.Kategorie("KT000001", "", 1, "Konten");
    b.Kategorie("KT000002", "KT000001", 1, "Girokonto");
    b.Kategorie("KT000003", "KT000001", 1, "Depot");
    b.Kategorie("KT000004", "", 1, "auto");
    b.Kategorie("KT000005", "", 1, "Äcker");
    b.Kategorie("KT000006", "", 1, "Zinsen");
    b.Kategorie("KT000007", "KT000099", 1, "Waise");
    b.Kategorie("KT000008", "", 2, "Kredit");
    b.Kategorie("KT000009", "KT000002", 1, "Enkel");  // under a subcategory: left out, as in the tree
    TKategorieListen listen;
    listen.LadeAlle(b.Db);
    // Byte order puts upper-case before lower-case, and Äcker, whose UTF-8 bytes lie above ASCII,
    // last. Subcategories follow their parent as Parent:Child; Waise, whose parent is missing, is
    // left out, and Kredit of kind 2 appears only in the Passiva list.
    QCOMPARE(listen.FAktivaListe.Texte(),
             (QStringList{"Konten", "Konten:Depot", "Konten:Girokonto", "Zinsen", "auto", "Äcker"}));
    // At(2) is an index into the sorted texts, where Girokonto is third; Data keeps the stored IDs
    // and the bare name.
    const TKategorieEintrag &giro = listen.FAktivaListe.At(2);
    QCOMPARE(giro.Data.KategorieID, QStringLiteral("KT000002"));
    QCOMPARE(giro.Data.UnterkatID, QStringLiteral("KT000001"));
    QCOMPARE(giro.Data.Bezeichnung, QStringLiteral("Girokonto"));
    QCOMPARE(listen.FAktivaListe.KategorieText("KT000002"), QStringLiteral("Konten:Girokonto"));
    QCOMPARE(listen.FAktivaListe.KategorieText("KT000008"), QString());
    QCOMPARE(listen.FPassivaListe.Texte(), QStringList{"Kredit"});
    QVERIFY(listen.FEinnahmeListe.Texte().isEmpty());
  }

  void rowCells()
  {
    TTestBook b;
    b.Kategorie("KT000001", "", 1, "Konten");
    b.Kategorie("KT000002", "KT000001", 1, "Girokonto");
    b.Kategorie("KT000003", "", 4, "Wohnen");
    b.Buchung("BU000001", "KT000002", "2024-01-05", 1, "Gehalt", "1500.5", "G-1");
    b.Buchung("BU000002", "KT000003", "2024-01-06", 4, "Miete", "-20", "");
    b.Buchung("BU000003", "KT000077", "2024-01-07", 4, "ohne Kategorie", "x", "");
    b.Buchung("BU000004", "KT000001", "kaputt", 9, "fremde Art", "5", "");
    b.Buchung("BU000005", "KT000001", QString(), 1, "ohne Datum", "3", "");
    TKategorieListen listen;
    listen.LadeAlle(b.Db);
    TBuchungenModel model(&listen);
    model.Laden(b.Db, BuchungenAnweisung(TBuchungsFilter(), QDate(2024, 1, 1)));
    auto row = [&model](int r) {
      QStringList cells;
      for (int c = 0; c < spAnzahl; ++c)
        cells << model.Zelle(r, c);
      return cells;
    };
    // Five bookings give six rows, the last one empty and without BuchungsID.
    QCOMPARE(model.rowCount(), 6);
    // A booking without date sorts first.
    QCOMPARE(row(0), (QStringList{"1", "", "ohne Datum", "Konten", "", "3,00", ""}));
    // Nr counts rows, not IDs. Kind 1 puts its amount, with dot thousands and comma decimals, in
    // the first amount column; kind 4 uses the second.
    QCOMPARE(row(1), (QStringList{"2", "05.01.2024", "Gehalt", "Konten:Girokonto", "G-1", "1.500,50", ""}));
    QCOMPARE(row(2), (QStringList{"3", "06.01.2024", "Miete", "Wohnen", "", "", "-20,00"}));
    // An unknown category shows empty, and the amount x shows as 0,00.
    QCOMPARE(row(3), (QStringList{"4", "07.01.2024", "ohne Kategorie", "", "", "", "0,00"}));
    // The date kaputt sorts after the real dates and shows empty; kind 9 shows no category and no
    // amount.
    QCOMPARE(row(4), (QStringList{"5", "", "fremde Art", "", "", "", ""}));
    QCOMPARE(row(5), QStringList(7, QString()));
    QCOMPARE(model.Buchung(2).KategorieID, QStringLiteral("KT000003"));
    QCOMPARE(model.Buchung(2).Buchungsart, kaAusgaben);
    QCOMPARE(model.Buchung(5).BuchungsID, QString());
  }

  void amountColumnsPerFilter_data()
  {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("titel5");
    QTest::addColumn<bool>("sichtbar5");
    QTest::addColumn<QString>("titel6");
    QTest::addColumn<bool>("sichtbar6");
    // A | splits a title into two lines, which the printout shows one over the other.
    QTest::newRow("all") << 0 << "Aktiva|Einnahme" << true << "Passiva|Ausgabe" << true;
    QTest::newRow("Aktiva") << 1 << "Aktiva" << true << "" << false;
    QTest::newRow("Passiva") << 2 << "" << false << "Passiva" << true;
    QTest::newRow("Einnahmen") << 3 << "Einnahme" << true << "" << false;
    QTest::newRow("Ausgaben") << 4 << "" << false << "Ausgabe" << true;
    QTest::newRow("Aktiva-Passiva") << 5 << "Aktiva" << true << "Passiva" << true;
    QTest::newRow("Einnahmen-Ausgaben") << 6 << "Einnahme" << true << "Ausgabe" << true;
  }
  void amountColumnsPerFilter()
  {
    QFETCH(int, filter);
    QFETCH(QString, titel5);
    QFETCH(bool, sichtbar5);
    QFETCH(QString, titel6);
    QFETCH(bool, sichtbar6);
    const TBetragSpalten s = BetragSpalten(filter);
    QCOMPARE(s.Titel5, titel5);
    QCOMPARE(s.Sichtbar5, sichtbar5);
    QCOMPARE(s.Titel6, titel6);
    QCOMPARE(s.Sichtbar6, sichtbar6);
  }

  void csvOfThreeBookingsHasFiveLines()
  {
    TTestBook b;
    b.Kategorie("KT000001", "", 1, "Konten");
    b.Buchung("BU000001", "KT000001", "2024-01-05", 1, "Eins", "1", "");
    b.Buchung("BU000002", "KT000001", "2024-01-06", 2, "Zwei", "2", "");
    b.Buchung("BU000003", "KT000001", "2024-01-07", 1, "Drei", "3", "");
    TKategorieListen listen;
    listen.LadeAlle(b.Db);
    TBuchungenModel model(&listen);
    model.Laden(b.Db, BuchungenAnweisung(TBuchungsFilter(), QDate(2024, 1, 1)));
    // Splitting on LF leaves each line's CR and an empty piece after the last line.
    const QList<QByteArray> lines = GridToCSV(model.ExportTabelle()).split('\n');
    QCOMPARE(lines.size(), 6);  // five lines, each ended by CR LF
    QCOMPARE(lines.at(0), QByteArray("\"Nr\";\"Buchungs-|Datum\";\"Buchungstext\";\"Kategorie\";\"Rechn-Nr.|Vertrag-Nr.\";"
                                     "\"Aktiva|Einnahme\";\"Passiva|Ausgabe\"\r"));
    // Zwei is kind 2 while KT000001 is of kind 1, so its category is empty; its amount stands in
    // the last column.
    QCOMPARE(lines.at(2), QByteArray("\"2\";\"06.01.2024\";\"Zwei\";\"\";\"\";\"\";\"2,00\"\r"));
    QCOMPARE(lines.at(4), QByteArray("\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r"));
  }
};

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestListe)
#include "test_liste.moc"
