/*
 * Tests the import stages after reading: TImportPruefung marks rows as new, duplicate or faulty,
 * sets their kind and proposes a category; the rule functions keep import rules in the book;
 * SchreibeImport writes the checked rows and records them in a TImportVerlauf;
 * MacheImportRueckgaengig takes that import back. NeuesBuch gives a book with four categories of
 * three kinds, and Daten wraps rows in one file named auszug.csv, so messages cite "auszug.csv,
 * Zeile n". Pruefe runs before rows are changed by hand, since it sets the Status, Ausgewaehlt and
 * Art that writing and the checks read.
 */
#include "ImportSamples.h"
#include "TestBook.h"
#include "Unit_Import_Daten.h"
#include "Unit_Import_Pruefung.h"
#include "Unit_Import_Schreiben.h"

#include <QtTest>
#include <memory>
#include <stdexcept>

namespace {
// Categories: KT000001 Gehalt (Einnahmen), KT000002 Lebensmittel, KT000003 Energie (Ausgaben),
// KT000004 Girokonto (Aktiva).
std::unique_ptr<TTestBook> NeuesBuch()
{
  auto b = std::make_unique<TTestBook>();
  b->Kategorie(QStringLiteral("KT000001"), QStringLiteral(""), 3, QStringLiteral("Gehalt"));
  b->Kategorie(QStringLiteral("KT000002"), QStringLiteral(""), 4, QStringLiteral("Lebensmittel"));
  b->Kategorie(QStringLiteral("KT000003"), QStringLiteral(""), 4, QStringLiteral("Energie"));
  b->Kategorie(QStringLiteral("KT000004"), QStringLiteral(""), 1, QStringLiteral("Girokonto"));
  return b;
}

// Builds a row as a reader would; Datei 0 points at the single file Daten adds, and nummer is the
// line cited in messages.
TImportZeile Zeile(const QDate &datum, qint64 cent, const QString &empfaenger, const QString &zweck, int nummer = 1)
{
  TImportZeile z;
  z.Datei = 0;
  z.Zeile = nummer;
  z.Datum = datum;
  z.Cent = cent;
  z.Empfaenger = empfaenger;
  z.Zweck = zweck;
  // The booking text joins party and purpose, as the written "REWE, Einkauf" in
  // writesCheckedRowsLikeTheEditor shows; duplicate checks and proposals compare against it.
  z.Text = Buchungstext(empfaenger, zweck);
  return z;
}

TImportDaten Daten(const QList<TImportZeile> &zeilen)
{
  TImportDaten d;
  TImportDatei f;
  f.Name = QStringLiteral("auszug.csv");
  d.Dateien << f;
  d.Zeilen = zeilen;
  return d;
}
}  // namespace

class TestBook : public QObject {
  Q_OBJECT

private slots:
  // Same date, amount and text as a stored booking; letter case and blanks of the text do not count,
  // a stored income never matches money going out.
  void duplicatesOfStoredBookings_data()
  {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("betrag");
    QTest::addColumn<bool>("doppelt");
    const QString text = QStringLiteral("REWE Markt GmbH, Einkauf");
    QTest::newRow("same") << "2026-03-09" << 4 << text << "45.99" << true;
    // "45.990" still matches 45.99, so amounts are compared as values, while spacing and case of
    // the text are ignored.
    QTest::newRow("typed differently") << "2026-03-09" << 4 << " rewe  markt gmbh, EINKAUF" << "45.990" << true;
    QTest::newRow("tab and line break") << "2026-03-09" << 4 << "REWE\tMarkt GmbH,\nEinkauf" << "45.99" << true;
    // A stored Aktiva booking counts as a duplicate of money going out; only a stored income is
    // kept apart.
    QTest::newRow("stored as Aktiva") << "2026-03-09" << 1 << text << "45.99" << true;
    QTest::newRow("other amount") << "2026-03-09" << 4 << text << "45.9" << false;
    QTest::newRow("other day") << "2026-03-08" << 4 << text << "45.99" << false;
    QTest::newRow("other text") << "2026-03-09" << 4 << "REWE Markt GmbH" << "45.99" << false;
    QTest::newRow("stored as income") << "2026-03-09" << 3 << text << "45.99" << false;
  }
  void duplicatesOfStoredBookings()
  {
    QFETCH(QString, datum);
    QFETCH(int, art);
    QFETCH(QString, text);
    QFETCH(QString, betrag);
    QFETCH(bool, doppelt);
    auto b = NeuesBuch();
    // The stored booking needs a category of its own kind: the income category for art 3,
    // otherwise the Ausgaben one.
    b->Buchung(QStringLiteral("BU000001"), art == 3 ? QStringLiteral("KT000001") : QStringLiteral("KT000002"), datum, art,
               text, betrag);
    // The imported row stays fixed: 45.99 going out as -4599 cent, so only the stored booking
    // varies between rows.
    const TImportZeile zeile = Zeile(QDate(2026, 3, 9), -4599, QStringLiteral("REWE Markt GmbH"), QStringLiteral("Einkauf"));
    // A check reads the bookings when first needed: here for the check itself, or before it for a
    // proposal, after which the check reads them for the duplicates alone.
    for (const bool vorschlagZuerst : {false, true}) {
      // A new check per pass, because it keeps the bookings it read and the two passes must each
      // read them anew.
      TImportPruefung p(b->Db);
      if (vorschlagZuerst)
        p.Vorschlag(zeile, kaAusgaben);
      TImportDaten d = Daten({zeile});
      p.Pruefe(d);
      const TImportZeile &z = d.Zeilen.first();
      QCOMPARE(z.Status, doppelt ? TZeilenStatus::Doppelt : TZeilenStatus::Neu);
      QCOMPARE(z.Ausgewaehlt, !doppelt);
      QCOMPARE(StatusText(z), doppelt ? QStringLiteral("bereits im Vermögensbuch") : QStringLiteral("neu"));
    }
  }

  // Within one import the second of two equal rows is the duplicate; faulty rows start unchecked.
  void duplicatesWithinTheImportAndFaultyRows()
  {
    auto b = NeuesBuch();
    TImportZeile kaputt = Zeile(QDate(), 0, QString(), QString(), 4);
    kaputt.Fehler = QStringLiteral("Zeile 4: Der Betrag fehlt.");
    TImportDaten d = Daten({Zeile(QDate(2026, 3, 9), -500, QStringLiteral("Kiosk"), QString(), 2),
                            Zeile(QDate(2026, 3, 9), 500, QStringLiteral("Kiosk"), QString(), 3), kaputt,
                            Zeile(QDate(2026, 3, 9), -500, QStringLiteral("KIOSK"), QString(), 5)});
    TImportPruefung(b->Db).Pruefe(d);
    QCOMPARE(d.Zeilen.at(0).Status, TZeilenStatus::Neu);
    QCOMPARE(d.Zeilen.at(1).Status, TZeilenStatus::Neu);  // money back is another booking
    QCOMPARE(d.Zeilen.at(2).Status, TZeilenStatus::Fehlerhaft);
    QCOMPARE(StatusText(d.Zeilen.at(2)), QStringLiteral("fehlerhaft: Zeile 4: Der Betrag fehlt."));
    QCOMPARE(d.Zeilen.at(3).Status, TZeilenStatus::Doppelt);
    QCOMPARE(StatusText(d.Zeilen.at(3)), QStringLiteral("doppelt in diesem Import (wie auszug.csv, Zeile 2)"));
    // New rows start checked, and faulty or duplicate rows unchecked.
    QCOMPARE((QList<bool>{d.Zeilen.at(0).Ausgewaehlt, d.Zeilen.at(1).Ausgewaehlt, d.Zeilen.at(2).Ausgewaehlt,
                          d.Zeilen.at(3).Ausgewaehlt}),
             (QList<bool>{true, true, false, false}));
  }

  // The kind follows the sign; the category is the one most used before for the same party or text
  // (digits aside), else the first rule of that kind whose text the row contains.
  void proposals_data()
  {
    QTest::addColumn<qlonglong>("cent");
    QTest::addColumn<QString>("empfaenger");
    QTest::addColumn<QString>("zweck");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("kategorie");
    // Against the bookings in proposals: the party has two bookings under KT000002 and one under
    // KT000003, so the first wins.
    QTest::newRow("party used most") << -1000LL << "REWE Markt GmbH" << "Einkauf 17.03." << 4 << "KT000002";
    // "Abschlag 04/2026" matches the stored "Abschlag 03/2026" once digits are set aside.
    QTest::newRow("same text, other digits") << -1000LL << "" << "Abschlag 04/2026" << 4 << "KT000003";
    QTest::newRow("party in other letter case") << -1000LL << "Bäckerei Schmidt" << "Brötchen" << 4 << "KT000002";
    QTest::newRow("rule") << -1000LL << "Stadtwerke Nord" << "Kunde 9" << 4 << "KT000003";
    // The amount is positive, so the kind is income: the "muster" rule points to an Ausgaben
    // category and is skipped, leaving "Lohn".
    QTest::newRow("rule of the other kind is skipped") << 250000LL << "Muster GmbH" << "Lohn März" << 3 << "KT000001";
    QTest::newRow("nothing fits") << 100LL << "Unbekannt" << "" << 3 << "";
    // A positive amount makes this income, and the party's history is all Ausgaben, so nothing is
    // proposed.
    QTest::newRow("history of the other kind does not count") << 5000LL << "REWE Markt GmbH" << "Erstattung" << 3 << "";
  }
  void proposals()
  {
    QFETCH(qlonglong, cent);
    QFETCH(QString, empfaenger);
    QFETCH(QString, zweck);
    QFETCH(int, art);
    QFETCH(QString, kategorie);
    auto b = NeuesBuch();
    b->Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000002"), QStringLiteral("2026-01-02"), 4,
               QStringLiteral("REWE Markt GmbH, Einkauf 02.01."), QStringLiteral("10.00"));
    b->Buchung(QStringLiteral("BU000002"), QStringLiteral("KT000002"), QStringLiteral("2026-01-09"), 4,
               QStringLiteral("REWE Markt GmbH, Einkauf 09.01."), QStringLiteral("10.00"));
    b->Buchung(QStringLiteral("BU000003"), QStringLiteral("KT000003"), QStringLiteral("2026-02-01"), 4,
               QStringLiteral("REWE Markt GmbH"), QStringLiteral("10.00"));
    b->Buchung(QStringLiteral("BU000004"), QStringLiteral("KT000003"), QStringLiteral("2026-03-01"), 4,
               QStringLiteral("Abschlag 03/2026"), QStringLiteral("80.00"));
    b->Buchung(QStringLiteral("BU000005"), QStringLiteral("KT000002"), QStringLiteral("2026-03-02"), 4,
               QStringLiteral("BÄCKEREI SCHMIDT, Kartenzahlung"), QStringLiteral("3.20"));
    FuegeImportRegelHinzu(b->Db, QStringLiteral("muster"), QStringLiteral("KT000002"));  // an Ausgaben category
    FuegeImportRegelHinzu(b->Db, QStringLiteral("Stadtwerke"), QStringLiteral("KT000003"));
    FuegeImportRegelHinzu(b->Db, QStringLiteral("Lohn"), QStringLiteral("KT000001"));
    TImportDaten d = Daten({Zeile(QDate(2026, 4, 1), cent, empfaenger, zweck)});
    TImportPruefung p(b->Db);
    p.Pruefe(d);
    // The kind comes from the sign: negative cent gives 4, Ausgaben, and positive gives 3,
    // Einnahmen.
    QCOMPARE(KategorieArtToCode(d.Zeilen.first().Art), art);
    QCOMPARE(d.Zeilen.first().KategorieID, kategorie);
  }

  // Among the categories used before under one key the most used wins, on a tie the one used last,
  // then the smaller identifier; every text with that party counts, "REWE Markt, Einkauf 1" and
  // "REWE Markt" alike.
  void proposalTies_data()
  {
    QTest::addColumn<QStringList>("buchungen");  // category|date|text
    QTest::addColumn<QString>("kategorie");
    QTest::newRow("used last") << QStringList{"KT000002|2026-01-05|REWE Markt", "KT000003|2026-02-01|REWE Markt"}
                               << "KT000003";
    // Same count and same day: KT000002 wins over KT000003 as the smaller identifier.
    QTest::newRow("same day, smaller identifier")
      << QStringList{"KT000003|2026-01-05|REWE Markt", "KT000002|2026-01-05|REWE Markt"} << "KT000002";
    // Two uses each, but the last KT000002 use is later than both KT000003 uses, and both texts
    // with a purpose count under the same party.
    QTest::newRow("count and last use over several texts")
      << QStringList{"KT000002|2026-01-01|REWE Markt, Einkauf 1", "KT000002|2026-03-01|REWE Markt, Einkauf 2",
                     "KT000003|2026-02-01|REWE Markt", "KT000003|2026-02-01|REWE Markt"}
      << "KT000002";
    // Two older uses beat one later use.
    QTest::newRow("more often over later")
      << QStringList{"KT000003|2026-01-01|REWE Markt, Einkauf 1", "KT000003|2026-01-02|REWE Markt, Einkauf 2",
                     "KT000002|2026-03-01|REWE Markt"}
      << "KT000003";
  }
  void proposalTies()
  {
    QFETCH(QStringList, buchungen);
    QFETCH(QString, kategorie);
    auto b = NeuesBuch();
    int n = 0;
    for (const QString &buchung : buchungen) {
      const QStringList teile = buchung.split(QLatin1Char('|'));
      // Identifiers are zero-padded to six digits: the first booking becomes BU000001.
      b->Buchung(QStringLiteral("BU%1").arg(++n, 6, 10, QLatin1Char('0')), teile.at(0), teile.at(1), 4, teile.at(2),
                 QStringLiteral("1.00"));
    }
    TImportPruefung p(b->Db);
    // Vorschlag is called without Pruefe, with the kind given by the caller.
    QCOMPARE(p.Vorschlag(Zeile(QDate(2026, 4, 1), -100, QStringLiteral("REWE Markt"), QStringLiteral("Einkauf 9")), kaAusgaben),
             kategorie);
  }

  void proposalForAnotherKind()
  {
    auto b = NeuesBuch();
    b->Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000004"), QStringLiteral("2026-01-02"), 1,
               QStringLiteral("Sparplan, Monat 1"), QStringLiteral("100.00"));
    TImportPruefung p(b->Db);
    const TImportZeile z = Zeile(QDate(2026, 4, 1), -10000, QStringLiteral("Sparplan"), QStringLiteral("Monat 4"));
    // The only history is under Aktiva, so asking for Ausgaben finds nothing even though the party
    // matches.
    QCOMPARE(p.Vorschlag(z, kaAusgaben), QString());
    QCOMPARE(p.Vorschlag(z, kaAktiva), QStringLiteral("KT000004"));
  }

  void rulesAreKeptInTheBook()
  {
    auto b = NeuesBuch();
    const QString a = FuegeImportRegelHinzu(b->Db, QStringLiteral(" Strom "), QStringLiteral("KT000003"));
    const QString c = FuegeImportRegelHinzu(b->Db, QStringLiteral("REWE"), QStringLiteral("KT000002"));
    const QString e = FuegeImportRegelHinzu(b->Db, QStringLiteral("Lohn"), QStringLiteral("KT000001"));
    // Rule identifiers count up in the order the rules are added.
    QCOMPARE((QStringList{a, c, e}), (QStringList{"IR000001", "IR000002", "IR000003"}));
    // The listed rules come first in the given order; the unlisted rule c ends up after them, as
    // the result below shows.
    OrdneImportRegeln(b->Db, {e, a});
    AendereImportRegel(b->Db, a, QStringLiteral("Gas"), QStringLiteral("KT000003"));
    LoescheImportRegel(b->Db, e);
    const QList<TImportRegel> regeln = LadeImportRegeln(b->Db);
    QCOMPARE(regeln.size(), 2);
    QCOMPARE(regeln.at(0).RegelID, a);
    QCOMPARE(regeln.at(0).Text, QStringLiteral("Gas"));
    QCOMPARE(regeln.at(1).RegelID, c);
    QCOMPARE(regeln.at(1).KategorieID, QStringLiteral("KT000002"));

    QCOMPARE(PruefeImportRegel(QStringLiteral("  "), QStringLiteral("KT000001")),
             QStringLiteral("Bitte geben Sie den Text ein, den der Buchungstext enthalten soll."));
    QCOMPARE(PruefeImportRegel(QStringLiteral("x"), QString()), QStringLiteral("Bitte wählen Sie die Kategorie der Regel."));
    // The same check as PruefeImportRegel guards adding: an empty text throws, and the count after
    // it shows nothing was stored.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FuegeImportRegelHinzu(b->Db, QString(), QStringLiteral("KT000001")));
    QCOMPARE(LadeImportRegeln(b->Db).size(), 2);
  }

  // A book made before the rules existed gains the table on open and keeps its rows; the table is
  // the only change, so an older Tallivo (which opens a book by the same creation statements and never
  // lists its tables) still opens it.
  void olderBookGainsTheRulesTable()
  {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("alt.kxb"));
    {
      Database db;
      db.Connect(pfad);
      for (const QString &sql : CreationStatements())
        db.Exec(sql);
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien VALUES ('KT000001','',4,'Energie','')"));
    }
    Database db;
    db.Connect(pfad);
    // Opening through CreateTables adds the rules table to the older book.
    CreateTables(db);
    FuegeImportRegelHinzu(db, QStringLiteral("Strom"), QStringLiteral("KT000001"));
    db.Close();
    db.Connect(pfad);
    // Running the creation statements again on the upgraded book must not fail, and both the old
    // category and the new rule survive it.
    for (const QString &sql : CreationStatements())
      db.Exec(sql);
    QCOMPARE(db.Value(QStringLiteral("SELECT Bezeichnung FROM tab_kategorien")).toString(), QStringLiteral("Energie"));
    QCOMPARE(db.Value(QStringLiteral("SELECT Text FROM tab_importregeln")).toString(), QStringLiteral("Strom"));
  }

  // Rows are written as the editor writes a typed booking, with identifiers counted up above every
  // number in use (a deleted category's bookings still hold theirs).
  void writesCheckedRowsLikeTheEditor()
  {
    auto b = NeuesBuch();
    // With BU000007 already in use, the written rows must get BU000008 and BU000009.
    b->Buchung(QStringLiteral("BU000007"), QStringLiteral("KT000002"), QStringLiteral("2026-01-02"), 4,
               QStringLiteral("alt"), QStringLiteral("1.00"));
    TImportDaten d = Daten({Zeile(QDate(2026, 3, 9), -123456, QStringLiteral("REWE"), QStringLiteral("Einkauf"), 2),
                            Zeile(QDate(2026, 3, 10), 250000, QStringLiteral("Muster GmbH"), QStringLiteral("Lohn"), 3),
                            Zeile(QDate(2026, 3, 11), -100, QStringLiteral("Kiosk"), QString(), 4)});
    TImportPruefung(b->Db).Pruefe(d);
    d.Zeilen[0].KategorieID = QStringLiteral("KT000002");
    d.Zeilen[1].KategorieID = QStringLiteral("KT000001");
    // The third row is left unchecked, so only two rows are written.
    d.Zeilen[2].Ausgewaehlt = false;
    TImportVerlauf verlauf;
    QVERIFY(!verlauf.KannRueckgaengig(b->Db));
    const TImportSchreibErgebnis e = SchreibeImport(b->Db, d, verlauf);
    QCOMPARE(e.Fehler, QString());
    QCOMPARE(e.Geschrieben, 2);
    const TRows rows = b->Db.Select(QStringLiteral("SELECT Buchungs_ID,Kategorie_ID,Nummer,Datum,Buchungsart,Buchungstext,"
                                                   "Beleg,Betrag,Steuer,typeof(Buchungsart) FROM tab_buchungen "
                                                   "WHERE Buchungs_ID<>'BU000007' ORDER BY 1"));
    QCOMPARE(rows.size(), 2);
    auto text = [](const TRow &r) {
      QStringList s;
      for (const QVariant &v : r)
        s << (v.isNull() ? QStringLiteral("NULL") : v.toString());
      return s.join(QLatin1Char('|'));
    };
    // A row of -123456 cent is stored as the positive amount 1234.56 with Buchungsart 4, and
    // 250000 as 2500.00 with 3; Nummer and Steuer stay NULL, Beleg empty, and Buchungsart is
    // stored as an integer.
    QCOMPARE(text(rows.at(0)), QStringLiteral("BU000008|KT000002|NULL|2026-03-09|4|REWE, Einkauf||1234.56|NULL|integer"));
    QCOMPARE(text(rows.at(1)), QStringLiteral("BU000009|KT000001|NULL|2026-03-10|3|Muster GmbH, Lohn||2500.00|NULL|integer"));
    QVERIFY(verlauf.KannRueckgaengig(b->Db));
    QCOMPARE(verlauf.Befehlstext(), QStringLiteral("Letzten Import rückgängig machen (2 Buchungen)"));
    // The next typed booking continues above them.
    QCOMPARE(NextID(b->Db, QStringLiteral("BU"), QStringLiteral("tab_buchungen"), QStringLiteral("Buchungs_ID")),
             QStringLiteral("BU000010"));
  }

  // A checked row that cannot be written stops the whole import before anything is written.
  void refusesWithoutWriting_data()
  {
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("fehlerhaft");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("no category") << "" << 4 << false << "Für auszug.csv, Zeile 3 wurde keine Kategorie gewählt.";
    QTest::newRow("category of another kind") << "KT000001" << 4 << false
                                              << "Die Kategorie von auszug.csv, Zeile 3 passt nicht zur Buchungsart Ausgabe.";
    QTest::newRow("unknown category") << "KT000099" << 4 << false
                                      << "Die Kategorie von auszug.csv, Zeile 3 passt nicht zur Buchungsart Ausgabe.";
    QTest::newRow("faulty row checked") << "KT000002" << 4 << true
                                        << "auszug.csv, Zeile 3 ist fehlerhaft und kann nicht importiert werden.";
  }
  void refusesWithoutWriting()
  {
    QFETCH(QString, kategorie);
    QFETCH(int, art);
    QFETCH(bool, fehlerhaft);
    QFETCH(QString, fehler);
    auto b = NeuesBuch();
    TImportDaten d = Daten({Zeile(QDate(2026, 3, 9), -100, QStringLiteral("A"), QString(), 2),
                            Zeile(QDate(2026, 3, 9), -200, QStringLiteral("B"), QString(), 3)});
    TImportPruefung(b->Db).Pruefe(d);
    d.Zeilen[0].KategorieID = QStringLiteral("KT000002");
    d.Zeilen[1].KategorieID = kategorie;
    // Art is overwritten after Pruefe so the category check meets the kind given by the data row.
    d.Zeilen[1].Art = CodeToKategorieArt(art);
    if (fehlerhaft)
      d.Zeilen[1].Fehler = QStringLiteral("Zeile 3: Der Betrag fehlt.");
    // Forced on, because Pruefe leaves a faulty row unchecked.
    d.Zeilen[1].Ausgewaehlt = true;
    const QString vorher = b->Snapshot();
    TImportVerlauf verlauf;
    const TImportSchreibErgebnis e = SchreibeImport(b->Db, d, verlauf);
    QCOMPARE(e.Fehler, fehler);
    QCOMPARE(e.Geschrieben, 0);
    // The whole book is unchanged even though the first row alone was valid.
    QCOMPARE(b->Snapshot(), vorher);
    QVERIFY(!verlauf.KannRueckgaengig(b->Db));
  }

  // A failure in the middle of the transaction leaves the book as it was, and nothing to take back.
  void databaseErrorWritesNothing()
  {
    auto b = NeuesBuch();
    // The trigger aborts the insert of the second row, after the first has already been inserted.
    b->Db.Exec(QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON tab_buchungen WHEN NEW.Buchungstext='B' "
                              "BEGIN SELECT RAISE(ABORT,'voll'); END"));
    TImportDaten d = Daten({Zeile(QDate(2026, 3, 9), -100, QStringLiteral("A"), QString(), 2),
                            Zeile(QDate(2026, 3, 9), -200, QStringLiteral("B"), QString(), 3)});
    TImportPruefung(b->Db).Pruefe(d);
    for (TImportZeile &z : d.Zeilen)
      z.KategorieID = QStringLiteral("KT000002");
    TImportVerlauf verlauf;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, SchreibeImport(b->Db, d, verlauf));
    // No bookings remain, so the first row's insert was taken back with the rest.
    QCOMPARE(b->Count(QStringLiteral("tab_buchungen")), 0);
    QVERIFY(!verlauf.KannRueckgaengig(b->Db));
  }

  // Undo takes the last import back as a whole; a booking edited since is the person's work and
  // stays, one deleted since is counted; afterwards there is nothing left to undo.
  void undoTakesTheLastImportBack()
  {
    auto b = NeuesBuch();
    b->Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000002"), QStringLiteral("2026-01-02"), 4,
               QStringLiteral("vorher"), QStringLiteral("1.00"));
    QList<TImportZeile> zeilen;
    // Six rows of -100 to -600 cent, written as BU000002 to BU000007 after the existing BU000001.
    for (int i = 0; i < 6; ++i)
      zeilen << Zeile(QDate(2026, 3, 1 + i), -100 * (i + 1), QStringLiteral("Laden %1").arg(i), QString(), i + 2);
    TImportDaten d = Daten(zeilen);
    TImportPruefung(b->Db).Pruefe(d);
    for (TImportZeile &z : d.Zeilen)
      z.KategorieID = QStringLiteral("KT000002");
    TImportVerlauf verlauf;
    QCOMPARE(SchreibeImport(b->Db, d, verlauf).Geschrieben, 6);
    // After the import one booking's amount and another's category change, and a third is deleted.
    b->Db.Exec(QStringLiteral("UPDATE tab_buchungen SET Betrag='9.99' WHERE Buchungs_ID='BU000002'"));
    b->Db.Exec(QStringLiteral("UPDATE tab_buchungen SET Kategorie_ID='KT000003' WHERE Buchungs_ID='BU000003'"));
    b->Db.Exec(QStringLiteral("DELETE FROM tab_buchungen WHERE Buchungs_ID='BU000004'"));

    // Another book has nothing to undo.
    TTestBook anderes;
    QVERIFY(!verlauf.KannRueckgaengig(anderes.Db));
    // The history belongs to the book it was written to; another book gets nothing removed.
    QCOMPARE(MacheImportRueckgaengig(anderes.Db, verlauf).Entfernt, 0);

    const TRueckgaengigErgebnis r = MacheImportRueckgaengig(b->Db, verlauf);
    // Of six imported bookings, two edited ones stay and one is already gone, so three are
    // removed.
    QCOMPARE(r.Entfernt, 3);
    QCOMPARE(r.Geaendert, 2);
    QCOMPARE(r.Fehlend, 1);
    QCOMPARE(r.Meldung, QStringLiteral("3 Buchungen des letzten Imports wurden entfernt. 2 Buchungen wurden seit dem "
                                       "Import geändert und bleiben erhalten. 1 Buchung war bereits gelöscht."));
    QCOMPARE(b->Db.Select(QStringLiteral("SELECT Buchungs_ID FROM tab_buchungen ORDER BY 1")).size(), 3);
    // Left are the booking from before the import and the two edited ones.
    QCOMPARE(b->Wert(QStringLiteral("SELECT group_concat(Buchungs_ID) FROM (SELECT Buchungs_ID FROM tab_buchungen ORDER BY 1)")),
             QStringLiteral("BU000001,BU000002,BU000003"));
    QVERIFY(!verlauf.KannRueckgaengig(b->Db));
    QCOMPARE(verlauf.Befehlstext(), QStringLiteral("Letzten Import rückgängig machen"));
    QCOMPARE(MacheImportRueckgaengig(b->Db, verlauf).Meldung,
             QStringLiteral("Es gibt keinen Import, der rückgängig gemacht werden kann."));
  }

  // The whole way: a sample file read, checked against the book, written.
  void readCheckWrite()
  {
    QTemporaryDir dir;
    auto b = NeuesBuch();
    // A stored booking with the same text and amount as the first CAMT entry, so that entry and
    // the matching MT940 line become duplicates.
    b->Buchung(QStringLiteral("BU000001"), QStringLiteral("KT000003"), QStringLiteral("2026-03-02"), 4,
               QStringLiteral("Stadtwerke Köln, Strom März Kunde 4711"), QStringLiteral("84.5"));
    TImportDaten d = LeseImportDateien({SchreibeDatei(dir, QStringLiteral("a.xml"), Camt053()),
                                        SchreibeDatei(dir, QStringLiteral("b.sta"), Mt940())});
    TImportPruefung(b->Db).Pruefe(d);
    QStringList status;
    for (const TImportZeile &z : d.Zeilen)
      status << StatusText(z);
    // The CAMT file gives two rows and the MT940 file three; the MT940 credit repeats the second
    // CAMT entry and refers to it.
    QCOMPARE(status, (QStringList{"bereits im Vermögensbuch", "neu", "bereits im Vermögensbuch",
                                  "doppelt in diesem Import (wie a.xml, Eintrag 2)", "neu"}));
    for (TImportZeile &z : d.Zeilen)
      z.KategorieID = z.Art == kaEinnahmen ? QStringLiteral("KT000001") : QStringLiteral("KT000002");
    TImportVerlauf verlauf;
    // Both duplicates start unchecked, so only the two new rows are written, making three bookings
    // with the stored one.
    QCOMPARE(SchreibeImport(b->Db, d, verlauf).Geschrieben, 2);
    QCOMPARE(b->Count(QStringLiteral("tab_buchungen")), 3);
  }
};

QTEST_GUILESS_MAIN(TestBook)
#include "test_book.moc"
