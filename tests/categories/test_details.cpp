/*
 * Exercises the non-visual logic behind the category details panel and the category dialog,
 * against a test book filled per test. It covers the formatted running total of a category and the
 * joined display name. It also checks the dialog title, the remaining-characters counter, and
 * saving and loading a category. The saving tests read the stored row back with plain SQL to show
 * that typed text is kept verbatim and that an update leaves kind and parent alone.
 */
#include "CategoriesFixture.h"
#include "Unit_Kategorie_Daten.h"
#include "Unit_Kategorien_Details.h"

#include <QtTest>

// The current total and the editor's logic: what the details panel and the category dialog compute.
class TestDetails : public QObject {
  Q_OBJECT

private slots:
  void total_data()
  {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no bookings") << "KT000004" << "0,00";
    // A main category includes its subcategory's bookings: 60 + 40 + 100 = 200,00.
    QTest::newRow("main with subcategory") << "KT000001" << "200,00";
    QTest::newRow("subcategory alone") << "KT000002" << "100,00";
    // 1000.25 + 234.25 = 1234.50, written with a thousands point and a decimal comma.
    QTest::newRow("thousands point") << "KT000003" << "1.234,50";
    // A blank or unknown identifier gives a zero total rather than an error.
    QTest::newRow("empty identifier") << "  " << "0,00";
    QTest::newRow("unknown identifier") << "KT000099" << "0,00";
  }

  void total()
  {
    QFETCH(QString, id);
    QFETCH(QString, expected);
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Immobilien");
    book.Kategorie("KT000002", "KT000001", 1, "Garage");
    book.Kategorie("KT000003", "", 1, "Konto");
    book.Kategorie("KT000004", "", 1, "Leer");
    book.BuchungBetrag("BU000001", "KT000001", "60.00", "1999-01-01");  // every date counts
    book.BuchungBetrag("BU000002", "KT000001", "40.00", "2030-12-31");
    book.BuchungBetrag("BU000003", "KT000002", "100.00");
    book.BuchungBetrag("BU000004", "KT000003", "1000.25");
    book.BuchungBetrag("BU000005", "KT000003", "234.25");
    // A booking with a null amount adds nothing, so KT000004 stays at 0,00.
    book.BuchungBetrag("BU000006", "KT000004", QVariant());             // no amount
    QCOMPARE(GetGesamtwert(book.Db, id), expected);
  }

  void displayNameAndDescription()
  {
    QCOMPARE(KategorieAnzeigeName("Immobilien", "Garage"), QStringLiteral("Immobilien:Garage"));
    // With no parent name, the display name is the category's own name, without a colon.
    QCOMPARE(KategorieAnzeigeName(QString(), "Immobilien"), QStringLiteral("Immobilien"));
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Haus", "Mit \"Garten\"");
    QCOMPARE(LadeKategorieBeschreibung(book.Db, "KT000001"), QStringLiteral("Mit \"Garten\""));
    // An unknown identifier gives a null string for the description.
    QCOMPARE(LadeKategorieBeschreibung(book.Db, "KT000002"), QString());
  }

  void titles_data()
  {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new main") << int(kmNewKategorie) << int(kaAktiva) << "Neue Kategorie | Aktiva";
    QTest::newRow("new sub") << int(kmNewUnterkat) << int(kaPassiva) << "Neue Unterkategorie | Passiva";
    QTest::newRow("edit main") << int(kmEditKategorie) << int(kaEinnahmen) << "Kategorie bearbeiten | Einnahmen";
    QTest::newRow("edit sub") << int(kmEditUnterkat) << int(kaAusgaben) << "Unterkategorie bearbeiten | Ausgaben";
    // With no kind, the " | kind" suffix is dropped from the title.
    QTest::newRow("no kind") << int(kmNewKategorie) << int(kaNone) << "Neue Kategorie";
  }

  void titles()
  {
    QFETCH(int, mode);
    QFETCH(int, art);
    QFETCH(QString, expected);
    QCOMPARE(KategorieDialogTitel(TKategorieMode(mode), TKategorieArt(art)), expected);
  }

  void counter_data()
  {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("red");
    QTest::newRow("empty") << "" << "Noch 255 Zeichen..." << false;
    QTest::newRow("239") << QString(239, 'x') << "Noch 16 Zeichen..." << false;
    // The counter turns red once 15 or fewer of the 255 characters remain, so 239 characters is
    // still plain and 240 is red.
    QTest::newRow("240") << QString(240, 'x') << "Noch 15 Zeichen..." << true;
    QTest::newRow("255") << QString(255, 'x') << "Keine Eingabe mehr möglich!" << true;
    // The line break counts as two characters: 100 + 2 + 100 = 202, and 255 - 202 = 53.
    QTest::newRow("line break counts two") << QString(100, 'x') + "\n" + QString(100, 'x') << "Noch 53 Zeichen..." << false;
  }

  void counter()
  {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, red);
    const int n = BeschreibungLaenge(text);
    QCOMPARE(BeschreibungZaehlerText(n), expected);
    QCOMPARE(BeschreibungZaehlerRot(n), red);
  }

  void savingKeepsTextsAsTyped_data()
  {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");
    // Quotes and SQL-like text must be stored exactly as typed, so the values have to reach the
    // database as data and not as statement text.
    QTest::newRow("double quotes") << "Haus \"Seeblick\"" << "\"\"; DROP TABLE tab_kategorien; --";
    QTest::newRow("column names") << "Beschreibung" << "Bezeichnung";
    QTest::newRow("single quote and blanks") << " O'Brien " << "";
  }

  void savingKeepsTextsAsTyped()
  {
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);
    TTestBook book;
    QString id;
    // An empty id makes SpeichereKategorie insert a row, and it writes the newly drawn identifier
    // back into id.
    QCOMPARE(SpeichereKategorie(book.Db, id, QString(), kaPassiva, name, beschreibung), TKategorieSpeichern::Gespeichert);
    QCOMPARE(id, QStringLiteral("KT000001"));
    const TRow row = book.Db.Select("SELECT Unterkat_ID, typeof(Unterkat_ID), Art, Bezeichnung, Beschreibung, typeof(Beschreibung) FROM tab_kategorien").value(0);
    QCOMPARE(row.value(0).toString(), QString());
    QCOMPARE(row.value(1).toString(), QStringLiteral("text"));  // an empty parent, not a null
    // kaPassiva is stored as the number 2 in the Art column.
    QCOMPARE(row.value(2).toInt(), 2);
    QCOMPARE(row.value(3).toString(), name);
    QCOMPARE(row.value(4).toString(), beschreibung);
    QCOMPARE(row.value(5).toString(), QStringLiteral("text"));

    // Changing the name to the other text goes through the update.
    QCOMPARE(SpeichereKategorie(book.Db, id, "egal", kaAusgaben, beschreibung, name), TKategorieSpeichern::Gespeichert);
    QString b, d;
    QVERIFY(LadeKategorie(book.Db, id, b, d));
    QCOMPARE(b, beschreibung);
    QCOMPARE(d, name);
    // The update never changes kind or parent.
    QCOMPARE(book.Db.Value("SELECT Art || '/' || Unterkat_ID FROM tab_kategorien").toString(), QStringLiteral("2/"));
  }

  void newSubcategoryAndMissingRow()
  {
    TTestBook book;
    book.Kategorie("KT000001", "", 3, "Gehalt");
    QString id;
    SpeichereKategorie(book.Db, id, "KT000001", kaEinnahmen, "Bonus", "");
    // The next identifier follows the highest one already present, so KT000001 is followed by
    // KT000002.
    QCOMPARE(id, QStringLiteral("KT000002"));
    QCOMPARE(book.Db.Value("SELECT Art || '/' || Unterkat_ID FROM tab_kategorien WHERE Kategorie_ID='KT000002'").toString(),
             QStringLiteral("3/KT000001"));
    // Editing a row that no longer exists: loading finds nothing, the update changes nothing.
    QString b = "vorher", d;
    QVERIFY(!LadeKategorie(book.Db, "KT000077", b, d));
    // When no row is found, LadeKategorie returns false and leaves its output strings untouched.
    QCOMPARE(b, QStringLiteral("vorher"));
    QString weg = "KT000077";
    // Because a non-empty id is taken as an update, a missing row is reported as saved, and no new
    // row appears.
    QCOMPARE(SpeichereKategorie(book.Db, weg, "", kaEinnahmen, "Neu", ""), TKategorieSpeichern::Gespeichert);
    QCOMPARE(book.Count("tab_kategorien"), 2);
  }

  void failedInsertClearsDrawnIdentifier()
  {
    TTestBook book;
    book.Db.Exec("CREATE TRIGGER no_insert BEFORE INSERT ON tab_kategorien BEGIN SELECT RAISE(ABORT, 'voll'); END");
    QString id;
    // The trigger makes the insert fail. The DatabaseError reaches the caller, and the drawn
    // identifier is cleared so that a retry inserts again instead of updating.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, SpeichereKategorie(book.Db, id, "", kaAktiva, "Haus", ""));
    QVERIFY(id.isEmpty());
    book.Db.Exec("DROP TRIGGER no_insert");
    // The second attempt inserts instead of updating a row that does not exist.
    SpeichereKategorie(book.Db, id, "", kaAktiva, "Haus", "");
    // Since nothing was inserted on the first attempt, the same first identifier is drawn again.
    QCOMPARE(id, QStringLiteral("KT000001"));
    QCOMPARE(book.Count("tab_kategorien", "Bezeichnung='Haus'"), 1);
  }
};

QTEST_GUILESS_MAIN(TestDetails)
#include "test_details.moc"
