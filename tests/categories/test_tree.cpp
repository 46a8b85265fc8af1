#include "CategoriesFixture.h"
#include "Unit_Frame_Kategorien_Tree.h"
#include "Unit_Kategorien_Delete.h"

#include <QtTest>

namespace {
// The tree as indented names with identifiers, one line per node.
QStringList Lines(const QList<TKategorieKnoten> &baum)
{
  QStringList out;
  for (const TKategorieKnoten &k : baum) {
    out << k.Daten.Bezeichnung + QLatin1Char('=') + k.Daten.KategorieID;
    for (const TKategorieData &u : k.Unterkategorien)
      out << QStringLiteral("  ") + u.Bezeichnung + QLatin1Char('=') + u.KategorieID + QLatin1Char('<') + u.UnterkatID;
  }
  return out;
}
}  // namespace

class TestTree : public QObject {
  Q_OBJECT

private slots:
  void treeOfOneKind()
  {
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Immobilien");
    book.Kategorie("KT000002", "KT000001", 1, "Garage");
    book.Kategorie("KT000003", "KT000001", 1, "Carport");
    book.Kategorie("KT000004", "KT000099", 1, "Waise");                 // parent missing
    book.Kategorie("KT000005", "", 2, "Kredit");                         // other kind
    book.Kategorie("KT000006", "KT000005", 1, "Fremd");                  // parent of another kind
    book.Kategorie("KT000007", "   ", 1, "Blanks");                      // blanks only: main
    book.Kategorie("KT000008", QString(), 1, "Null");                    // null: main
    book.Kategorie("KT000009", "", 1, "Konto");
    book.Kategorie("KT000010", "", 1, "Konto");                          // equal names, both shown
    book.Kategorie("KT000011", "KT000010", 1, "Tagesgeld");
    book.Kategorie("KT000012", "KT000002", 1, "Enkel");                  // parent is a subcategory
    book.Kategorie("KT000013", "KT000001 ", 1, "Blank dahinter");        // parent compared untrimmed
    book.Kategorie("KT000014", "", 1, "Äpfel");
    book.Kategorie("KT000015", "", 1, "apfel");
    book.Kategorie("KT000016", "\t", 1, "Tab");                          // control character: main

    const QList<TKategorieKnoten> baum = BaueKategorieBaum(LadeKategorieZeilen(book.Db, 1));
    // Byte order: blank and capitals before small letters, umlauts after "z".
    const QStringList expected{
      "Blanks=KT000007",
      "Immobilien=KT000001",
      "  Carport=KT000003<KT000001",
      "  Garage=KT000002<KT000001",
      "Konto=KT000009",
      "Konto=KT000010",
      "  Tagesgeld=KT000011<KT000010",
      "Null=KT000008",
      "Tab=KT000016",
      "apfel=KT000015",
      "Äpfel=KT000014",
    };
    QCOMPARE(Lines(baum), expected);
    QVERIFY(baum.at(0).Daten.UnterkatID.isEmpty());
    QCOMPARE(Lines(BaueKategorieBaum(LadeKategorieZeilen(book.Db, 2))), QStringList{"Kredit=KT000005"});
    QVERIFY(LadeKategorieZeilen(book.Db, 0).isEmpty());
  }

  void tabsAndKinds()
  {
    QCOMPARE(KategorieArtCodeOfTab(0), 1);
    QCOMPARE(KategorieArtCodeOfTab(3), 4);
    QCOMPARE(KategorieArtCodeOfTab(-1), 0);
    QCOMPARE(KategorieArtOfTab(2), kaEinnahmen);
    QCOMPARE(KategorieArtOfTab(4), kaNone);
    QCOMPARE(TabOfKategorieArt(kaAusgaben), 3);
    QCOMPARE(TabOfKategorieArt(kaNone), 0);
  }

  void deletionCascade_data()
  {
    QTest::addColumn<bool>("mitBuchungen");
    QTest::newRow("yes: bookings go too") << true;
    QTest::newRow("no: bookings stay") << false;
  }

  void deletionCascade()
  {
    QFETCH(bool, mitBuchungen);
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Immobilien");
    book.Kategorie("KT000002", "KT000001", 1, "Garage");
    book.Kategorie("KT000003", "KT000001", 1, "Carport");
    book.Kategorie("KT000004", "", 1, "Konto");
    for (const char *id : {"KT000001", "KT000002", "KT000003", "KT000004"}) {
      const QString n = QString::fromLatin1(id).right(1);
      book.Bild("BD00000" + n, id);
      book.Dokument("DK00000" + n, id);
      book.Buchung("BU00000" + n, id, "10.00");
    }

    LoescheKategorie(book.Db, "KT000001", mitBuchungen);

    QCOMPARE(book.Count("tab_kategorien"), 1);
    QCOMPARE(book.Count("tab_kategorien", "Kategorie_ID='KT000004'"), 1);
    QCOMPARE(book.Count("tab_bilder"), 1);
    QCOMPARE(book.Count("tab_bilder", "Kategorie_ID='KT000004'"), 1);
    QCOMPARE(book.Count("tab_dokumente"), 1);
    QCOMPARE(book.Count("tab_dokumente", "Kategorie_ID='KT000004'"), 1);
    QCOMPARE(book.Count("tab_buchungen"), mitBuchungen ? 1 : 4);
    QCOMPARE(book.Count("tab_buchungen", "Kategorie_ID='KT000004'"), 1);
  }

  void deletionOfSubcategoryLeavesItsParent()
  {
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Immobilien");
    book.Kategorie("KT000002", "KT000001", 1, "Garage");
    book.Buchung("BU000001", "KT000001", "5.00");
    LoescheKategorie(book.Db, "KT000002", true);
    QCOMPARE(book.Count("tab_kategorien"), 1);
    QCOMPARE(book.Count("tab_buchungen"), 1);
  }

  void failedDeletionLeavesBookUnchanged()
  {
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Immobilien");
    book.Kategorie("KT000002", "KT000001", 1, "Garage");
    book.Bild("BD000001", "KT000001");
    book.Bild("BD000002", "KT000002");
    book.Dokument("DK000001", "KT000002");
    book.Buchung("BU000001", "KT000002", "5.00");
    // The last statement of the cascade fails after pictures, documents and bookings are gone.
    book.Db.Exec("CREATE TRIGGER no_delete BEFORE DELETE ON tab_kategorien BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const QString before = book.Snapshot();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, LoescheKategorie(book.Db, "KT000001", true));
    QCOMPARE(book.Snapshot(), before);
    // The connection is usable afterwards and a later deletion goes through.
    book.Db.Exec("DROP TRIGGER no_delete");
    LoescheKategorie(book.Db, "KT000001", true);
    QCOMPARE(book.Count("tab_kategorien"), 0);
  }
};

QTEST_GUILESS_MAIN(TestTree)
#include "test_tree.moc"
