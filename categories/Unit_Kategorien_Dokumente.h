#pragma once
// Documents of a category: the rows of tab_dokumente, the stored copy of a file, and writing that
// copy into the documents folder for opening.

#include <QByteArray>
#include <QList>
#include <QString>

class Database;

// A stored value of this many bytes or fewer counts as no stored copy.
constexpr int DokumentMinBytes = 10;

struct TDokumentZeile {
  QString DokumentID;
  QString Bezeichnung;
  QString Datei;
};

// The file name of a stored path without its folder; '/' and '\' both separate (books made on
// Windows hold backslash paths). Empty when nothing usable remains, such as "." or "..".
QString DokumentDateiName(const QString &aDatei);

// True when the name is longer than a file name may be in aOrdner (an existing folder; otherwise
// the usual 255 bytes).
bool DokumentNameZuLang(const QString &aName, const QString &aOrdner = QString());

enum class TDokumentDatei {
  Datei,            // a regular file that can be handed to the shell
  NichtGefunden,    // nothing of that name
  UngueltigerName,  // no plain file name at its end, such as "..", "." or a trailing separator
  NameZuLang,       // a file name the file system cannot hold
  KeineDatei,       // there, but a folder, a pipe or a device
};
// What the linked path of a document is; only a regular file is ever opened.
TDokumentDatei PruefeDokumentDatei(const QString &aDatei);

QList<TDokumentZeile> LadeDokumentZeilen(Database &db, const QString &aKategorieID);
// Name and file of a row; false when there is none.
bool LadeDokument(Database &db, const QString &aDokumentID, QString &aBezeichnung, QString &aDatei);

enum class TDokumentSpeichern {
  Gespeichert,
  KeineID,     // no new identifier could be drawn; nothing written
  OhneKopie,   // the copy was asked for but the file could not be read: the row is saved, its
               // stored copy left as it was (none for a new document, which so stays a link)
};
// Inserts (empty aDokumentID, which then gets the new identifier) or updates the row, and stores
// the file's bytes (aMitKopie) or clears any stored copy. The file is read before anything is
// written, and all statements run in one transaction: a failure leaves no half-written row.
// Database errors throw DatabaseError.
TDokumentSpeichern SpeichereDokument(Database &db, QString &aDokumentID, const QString &aKategorieID,
                                     const QString &aBezeichnung, const QString &aDatei, bool aMitKopie);

enum class TDokumentKopie {
  KeineKopie,        // no stored copy (none, or 10 bytes or fewer)
  Geschrieben,       // written to aZiel
  NichtLoeschbar,    // a file of that name is in the way and cannot be deleted
  OrdnerImWeg,       // a folder of that name is in the way; it is left alone
  UngueltigerName,   // the linked path ends in no plain file name, so there is no name for the copy
  NameZuLang,        // the name is longer than the file system allows
  NichtSchreibbar,   // the copy could not be written
};
// Writes the stored copy of a document into aOrdner under the linked file's name only, replacing
// a file of that name; aZiel receives the path (or, for the two name results, the name).
TDokumentKopie DokumentKopieSchreiben(Database &db, const QString &aDokumentID, const QString &aOrdner,
                                      QString &aZiel);

// Deletes the row only; files stay. Database errors throw DatabaseError.
void LoescheDokument(Database &db, const QString &aDokumentID);
