#include "CategoriesFixture.h"
#include "Unit_Kategorien_Delete.h"
#include "Unit_Kategorien_Details.h"

#include <QtTest>
#include <sqlite3.h>

namespace {
// fail_on(n): the n-th row read raises an error, as a damaged page would in the middle of a list.
void FailOn(sqlite3_context *ctx, int, sqlite3_value **argv)
{
  int *calls = static_cast<int *>(sqlite3_user_data(ctx));
  if (++*calls == sqlite3_value_int(argv[0]))
    sqlite3_result_error(ctx, "read error on purpose", -1);
  else
    sqlite3_result_int(ctx, 1);
}
}  // namespace

// A read error in the middle of a list is an error, never a shorter list: a deletion must not miss
// subcategories (leaving orphans), a total must not leave out amounts.
class TestRowLoops : public QObject {
  Q_OBJECT
  int calls = 0;

  // A main category with five subcategories of 100,00 each; reading the categories fails at row n.
  [[nodiscard]] bool Build(TTestBook &book, int failingRow)
  {
    book.Kategorie("KT000001", "", 1, "Konten");
    for (int i = 2; i <= 6; ++i) {
      const QString id = PadID(QStringLiteral("KT"), QString::number(i));
      book.Kategorie(id, "KT000001", 1, QStringLiteral("Konto %1").arg(i));
      book.BuchungBetrag(PadID(QStringLiteral("BU"), QString::number(i)), id, QStringLiteral("100.00"));
    }
    calls = 0;
    if (sqlite3_create_function(book.Db.NativeHandle(), "fail_on", 1, SQLITE_UTF8, &calls, FailOn, nullptr, nullptr) !=
        SQLITE_OK)
      return false;
    book.Db.Exec(QStringLiteral("ALTER TABLE tab_kategorien RENAME TO tab_kategorien_zeilen"));
    book.Db.Exec(QStringLiteral("CREATE VIEW tab_kategorien AS SELECT * FROM tab_kategorien_zeilen WHERE fail_on(%1)")
                   .arg(failingRow));
    return true;
  }

private slots:
  void readsThatWork()
  {
    TTestBook book;
    QVERIFY(Build(book, 0));
    QCOMPARE(LadeUnterkategorien(book.Db, "KT000001").size(), 5);
    QCOMPARE(GetGesamtwert(book.Db, "KT000001"), QStringLiteral("500,00"));
  }

  void subcategoriesOfADeletion()
  {
    TTestBook book;
    QVERIFY(Build(book, 4));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, LadeUnterkategorien(book.Db, "KT000001"));
    calls = 0;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, LoescheKategorie(book.Db, "KT000001", true));
    QCOMPARE(book.Count("tab_kategorien_zeilen"), 6);
    QCOMPARE(book.Count("tab_buchungen"), 5);
  }

  void currentTotal()
  {
    TTestBook book;
    QVERIFY(Build(book, 4));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, GetGesamtwert(book.Db, "KT000001"));
  }
};

QTEST_GUILESS_MAIN(TestRowLoops)
#include "test_rowloops.moc"
