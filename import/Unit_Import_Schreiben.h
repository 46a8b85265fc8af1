#pragma once
// Writing the checked rows of an import into the book in one transaction, and taking the last
// import back as a whole while the book stays open.

#include "Unit_Import_Daten.h"

#include <QList>
#include <QString>

class Database;

// The last import of the open book, as written: enough to take it back. The main window keeps one
// and calls Vergiss when the book is closed or another one opened.
class TImportVerlauf {
public:
  struct TGeschrieben {
    QString BuchungsID;
    QString KategorieID;
    QString Datum;  // stored form
    int Art = 0;
    QString Buchungstext;
    QString Betrag;  // stored form
  };
  // True when there is an import of this book to take back.
  bool KannRueckgaengig(const Database &db) const;
  int Anzahl() const { return int(FZeilen.size()); }
  // "Letzten Import rückgängig machen (12 Buchungen)"; the plain text when there is nothing.
  QString Befehlstext() const;
  void Vergiss();

private:
  friend struct TImportSchreiber;
  QString FBuch;
  QList<TGeschrieben> FZeilen;
};

struct TImportSchreibErgebnis {
  int Geschrieben = 0;
  QString Fehler;  // German sentence when nothing was written because a checked row cannot be
};

// Writes every checked row, as the booking editor writes a typed booking (date yyyy-mm-dd, amount
// without sign in the "1234.56" form, the kind code, text, category, empty Beleg), with identifiers
// from NextID counted up within the one transaction. A checked row that is faulty, has no category
// or a category of another kind writes nothing at all and says why. Database errors are passed on
// (nothing written). On success the import becomes the one that can be taken back.
TImportSchreibErgebnis SchreibeImport(Database &db, const TImportDaten &daten, TImportVerlauf &verlauf);

struct TRueckgaengigErgebnis {
  int Entfernt = 0;
  int Geaendert = 0;  // edited since the import: kept
  int Fehlend = 0;    // deleted since the import
  QString Meldung;    // German summary for the person
};

// Deletes the bookings of the last import that are still as they were written, in one transaction.
// A booking changed since (another text, amount, date, kind or category) is the person's work now and
// stays; the summary says how many. Afterwards there is nothing left to take back.
TRueckgaengigErgebnis MacheImportRueckgaengig(Database &db, TImportVerlauf &verlauf);
