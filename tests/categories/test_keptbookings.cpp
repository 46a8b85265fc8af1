#include "CategoriesFixture.h"
#include "Unit_Kategorie_Daten.h"
#include "Unit_Kategorien_Delete.h"
#include "Unit_Kategorien_Details.h"

#include <QtTest>

// A category deleted with "Nein" keeps its bookings; a category made later must not take its
// identifier and with it those bookings.
class TestKeptBookings : public QObject {
  Q_OBJECT
private slots:
  void newCategoryNeverOwnsKeptBookings()
  {
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Girokonto");
    book.Kategorie("KT000002", "", 1, "Sparbuch");
    book.BuchungBetrag("BU000001", "KT000002", QStringLiteral("2500.00"));
    LoescheKategorie(book.Db, "KT000002", false);
    QCOMPARE(book.Count("tab_buchungen", "Kategorie_ID='KT000002'"), 1);
    QString id;
    QCOMPARE(SpeichereKategorie(book.Db, id, "", kaAktiva, "Tagesgeld", ""), TKategorieSpeichern::Gespeichert);
    QCOMPARE(id, QStringLiteral("KT000003"));
    QCOMPARE(GetGesamtwert(book.Db, id), QStringLiteral("0,00"));
  }
};

QTEST_GUILESS_MAIN(TestKeptBookings)
#include "test_keptbookings.moc"
