#include "TestBook.h"
#include "TestSupport.h"
#include "Unit_Kategorie_Liste.h"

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

class TestKategorieListe : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { UsePrivateHome(); }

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
    book.Kategorie("KT000017", "KT000017", 1, "Selbst");                 // names itself: left out
    book.Kategorie("KT000018", "", 1, "");                               // blank name: shown as stored
    book.Kategorie("KT000019", "KT000018", 1, " ");                      // under the blank one

    const QList<TKategorieKnoten> baum = LadeKategorieBaum(book.Db, kaAktiva);
    // Byte order: blank and capitals before small letters, umlauts after "z".
    const QStringList expected{
      "=KT000018",
      "   =KT000019<KT000018",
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
    // A main category carries an empty parent, whatever blank form is stored.
    for (const TKategorieKnoten &k : baum)
      QVERIFY2(k.Daten.UnterkatID.isEmpty(), qPrintable(k.Daten.KategorieID));
    QCOMPARE(Lines(LadeKategorieBaum(book.Db, kaPassiva)), QStringList{"Kredit=KT000005"});
    QVERIFY(LadeKategorieZeilen(book.Db, kaNone).isEmpty());
  }

  void firstMainWinsForAnIdentifierSeenTwice()
  {
    // Rows that are not from one file (no primary key between them) may repeat an identifier.
    const QList<TKategorieZeile> zeilen{
      {"KT000001", "", "A"}, {"KT000001", "", "B"}, {"KT000002", "KT000001", "Unter"}};
    QCOMPARE(Lines(BaueKategorieBaum(zeilen)),
             (QStringList{"A=KT000001", "  Unter=KT000002<KT000001", "B=KT000001"}));
  }
};

QTEST_GUILESS_MAIN(TestKategorieListe)
#include "test_kategorieliste.moc"
