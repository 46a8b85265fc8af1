#pragma once
// Logic of the booking editor: checking the fields, the statements that save and delete a booking,
// the amount typing filter and the copy record. No widgets, no messages.

#include "Unit_Buchungsart.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// The editor's fields as plain values.
struct TBuchungEingabe {
  QString Datum;        // "dd.mm.yyyy" as typed
  TKategorieArt Art = kaAktiva;
  QString Buchungstext;
  QString KategorieID;  // empty when no category is chosen
  QString Beleg;
  QString Betrag;       // as typed, decimal comma
};

// The copy record: item indexes and texts of the fields, the date left out.
struct TBuchungClipData {
  int Buchungsart = 0;
  QString Buchungstext;
  int Kategorie = -1;
  QString Beleg;
  QString Betrag;
};

const QStringList &BuchungsartNamen();  // "Aktiva", "Passiva", "Einnahme", "Ausgabe"

// Valid when it reads as a number once every "." is taken as ",".
bool BetragGueltig(const QString &betrag);
// The form stored in tab_buchungen: blanks trimmed, "," replaced by ".".
QString BetragGespeichert(const QString &betrag);

// The messages of the fields that are missing or wrong, in the order the check lists them.
QStringList PruefeBuchungFehler(const TBuchungEingabe &e);
QString PruefeBuchungMeldung(const QStringList &fehler);

// A booking as the editor was filled with it: the fields as shown and the values as stored. The
// editor shows some stored values in another form (12.345 as 12,35; no date as today's), so a
// field the person left as filled writes back its stored value, not what it shows.
struct TBuchungGeladen {
  TBuchungEingabe Felder;
  QString Datum;  // stored form, empty when the booking has none
  QString Buchungstext;
  QString Beleg;
  QString Betrag;  // stored form
};

// What a save of the fields e leaves stored: the stored value of each field still as filled
// (geladen may be null: nothing was loaded), the stored form of the others.
TBuchungGeladen GespeicherteWerte(const TBuchungEingabe &e, const TBuchungGeladen *geladen);

enum class TSpeichernErgebnis { Gespeichert, KeineKategorie, KeineID };
// Updates the booking with the ID, or inserts a new one when the ID is empty (the new ID is
// written back). A change writes only the columns whose fields differ from geladen; a new
// booking takes the stored values of the fields left as filled. Database errors are passed on.
TSpeichernErgebnis SpeichereBuchungDB(Database &db, QString &buchungsID, const TBuchungEingabe &e,
                                      const TBuchungGeladen *geladen = nullptr);
// False when the ID is blank or the statement fails.
bool LoescheBuchungDB(Database &db, const QString &buchungsID);

// What the amount field does with a typed character.
enum class TBetragTaste { Annehmen, Dezimalpunkt, Verwerfen };
TBetragTaste BetragTaste(QChar c);
QString DezimalpunktMeldung();
