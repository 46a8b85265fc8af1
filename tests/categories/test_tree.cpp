/*
 * Tests the category-kind mappings and the deletion cascade of LoescheKategorie against a
 * TTestBook database. Each slot builds its own book, so no state carries over between slots. The
 * cascade tests expect four things. Deleting a main category removes its subcategories and the
 * pictures and documents of all of them. Bookings go only when asked. Deleting a subcategory
 * leaves its parent alone. A failure inside the cascade leaves the whole book as it was.
 */
#include "CategoriesFixture.h"
#include "Unit_Buchungsart.h"
#include "Unit_Kategorien_Delete.h"

#include <QtTest>

class TestTree : public QObject {
  Q_OBJECT

private slots:
  void tabsAndKinds()
  {
    // Index and code differ by one: tab index 0 gives code 1 and index 3 gives code 4. An index
    // outside 0..3, such as -1 or 4, maps to kaNone, whose code is 0.
    QCOMPARE(KategorieArtToCode(IndexToKategorieArt(0)), 1);
    QCOMPARE(KategorieArtToCode(IndexToKategorieArt(3)), 4);
    QCOMPARE(KategorieArtToCode(IndexToKategorieArt(-1)), 0);
    QCOMPARE(IndexToKategorieArt(2), kaEinnahmen);
    QCOMPARE(IndexToKategorieArt(4), kaNone);
    // KategorieArtToTab goes the other way, and kaNone falls back to the first tab, 0.
    QCOMPARE(KategorieArtToTab(kaAusgaben), 3);
    QCOMPARE(KategorieArtToTab(kaNone), 0);
  }

  // Runs deletionCascade once with the bookings deleted and once with them kept.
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
    // Each of the four categories gets one picture, one document and one 10.00 booking. Their IDs
    // end in the category's last digit, so the rows of KT000004 are the only ones that must
    // survive.
    for (const char *id : {"KT000001", "KT000002", "KT000003", "KT000004"}) {
      const QString n = QString::fromLatin1(id).right(1);
      book.Bild("BD00000" + n, id);
      book.Dokument("DK00000" + n, id);
      book.BuchungBetrag("BU00000" + n, id, "10.00");
    }

    LoescheKategorie(book.Db, "KT000001", mitBuchungen);

    // Deleting KT000001 must also take its subcategories KT000002 and KT000003, leaving only the
    // unrelated KT000004.
    QCOMPARE(book.Count("tab_kategorien"), 1);
    QCOMPARE(book.Count("tab_kategorien", "Kategorie_ID='KT000004'"), 1);
    QCOMPARE(book.Count("tab_bilder"), 1);
    QCOMPARE(book.Count("tab_bilder", "Kategorie_ID='KT000004'"), 1);
    QCOMPARE(book.Count("tab_dokumente"), 1);
    QCOMPARE(book.Count("tab_dokumente", "Kategorie_ID='KT000004'"), 1);
    // With bookings kept, the three bookings of the deleted categories stay, 4 in all; with them
    // deleted, only KT000004's one remains.
    QCOMPARE(book.Count("tab_buchungen"), mitBuchungen ? 1 : 4);
    QCOMPARE(book.Count("tab_buchungen", "Kategorie_ID='KT000004'"), 1);
  }

  void deletionOfSubcategoryLeavesItsParent()
  {
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Immobilien");
    book.Kategorie("KT000002", "KT000001", 1, "Garage");
    book.BuchungBetrag("BU000001", "KT000001", "5.00");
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
    book.BuchungBetrag("BU000001", "KT000002", "5.00");
    // The last statement of the cascade fails after pictures, documents and bookings are gone.
    book.Db.Exec("CREATE TRIGGER no_delete BEFORE DELETE ON tab_kategorien BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    // The snapshot covers the whole book, so an equal one afterwards proves nothing was
    // half-deleted.
    const QString before = book.Snapshot();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, LoescheKategorie(book.Db, "KT000001", true));
    QCOMPARE(book.Snapshot(), before);
    // The connection is usable afterwards and a later deletion goes through.
    book.Db.Exec("DROP TRIGGER no_delete");
    // Both categories go this time, so the cascade reaches the subcategory once nothing blocks it.
    LoescheKategorie(book.Db, "KT000001", true);
    QCOMPARE(book.Count("tab_kategorien"), 0);
  }
};

QTEST_GUILESS_MAIN(TestTree)
#include "test_tree.moc"
