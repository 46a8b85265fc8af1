#pragma once
// The check of read rows against the open book: duplicates (same date, amount and text as a stored
// booking or an earlier row of the same import) and the proposed kind and category of each row.

#include "Unit_Import_Daten.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

class Database;

struct TImportRegel {
  QString RegelID;
  QString Text;         // "Text enthält ..."
  QString KategorieID;  // "... → Kategorie"
  int Reihenfolge = 0;
};

// --- Rules, kept in the book (tab_importregeln) ---

// All rules in their order.
QList<TImportRegel> LadeImportRegeln(Database &db);
// A German sentence when a rule cannot be kept like this, else empty.
QString PruefeImportRegel(const QString &text, const QString &kategorieID);
// Adds a rule at the end; returns its new identifier. Database errors are passed on.
QString FuegeImportRegelHinzu(Database &db, const QString &text, const QString &kategorieID);
void AendereImportRegel(Database &db, const QString &regelID, const QString &text, const QString &kategorieID);
void LoescheImportRegel(Database &db, const QString &regelID);
// Gives the rules the order of the list (rules not in it keep theirs, after them); one transaction.
void OrdneImportRegeln(Database &db, const QStringList &regelIDs);

// --- Check and proposals ---

// The statement that finds the stored bookings of one day, the duplicate candidates (the booking
// date has an index): the least a check would step once per date of an import. TImportPruefung
// takes them from its one pass over the book instead, which the proposals need anyway.
QString ImportDoppeltAnweisung();

class TImportPruefung {
public:
  // Reads the book's categories and the rules. The bookings are read in one pass when first needed
  // (Pruefe, Vorschlag), so a check reads them once for duplicates and proposals together.
  // Database errors are passed on, here and there.
  explicit TImportPruefung(Database &db);

  // Sets status, kind, category and check mark of every row: faulty rows and duplicates start
  // unchecked, new ones checked.
  void Pruefe(TImportDaten &daten);
  // The proposed category of a row for a kind (the dialog asks again when the kind is changed);
  // empty when nothing fits.
  QString Vorschlag(const TImportZeile &zeile, TKategorieArt art);
  // Reads what the proposals need now, so that later proposals never touch the book.
  void LiesVorschlaege()
  {
    if (!FGelernt)
      LiesBuchungen(nullptr);
  }
  // The kind a row proposes by its sign: money in Einnahmen, out Ausgaben.
  static TKategorieArt ArtVorschlag(const TImportZeile &zeile);
  // Text for comparing booking texts: letter case and runs of blanks do not count.
  static QString Vergleichstext(const QString &text);
  // Key for the category proposal: lower case, without digits and punctuation.
  static QString Vorschlagsschluessel(const QString &text);

private:
  struct TTag;
  // One pass over the bookings: learns the proposals unless done before, and gives each date of
  // `tage` (by its stored form) its stored bookings with one of its amounts.
  void LiesBuchungen(const QHash<QByteArrayView, TTag *> *tage);
  QString Bester(const QString &schluessel, TKategorieArt art) const;

  Database &FDb;
  QHash<QString, int> FKategorieArt;  // category -> kind code
  bool FGelernt = false;
  // Per kind code and key: the category used most often there (on a tie the one used last).
  QHash<QString, QString> FBester[5];
  QList<TImportRegel> FRegeln;
};
