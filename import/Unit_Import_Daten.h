#pragma once
// What the import reads from bank files: the files with their account and period, and one row per
// booking. Rows that cannot be read stay in the list with a German reason, so the good ones are kept.
// The value rules every reader shares (amounts, dates, the booking text) live here too.

#include "Unit_Buchungsart.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

enum class TZeilenStatus { Neu, Doppelt, Fehlerhaft };

struct TImportZeile {
  int Datei = -1;      // index into TImportDaten::Dateien
  int Zeile = 0;       // line of the file (CSV, MT940) or number of the entry (CAMT)
  QDate Datum;
  qint64 Cent = 0;     // signed: money in is positive
  QString Empfaenger;  // the other party
  QString Zweck;       // purpose as the bank gives it, made readable
  QString Text;        // the booking text that is shown and written (at most BuchungstextMax characters)
  QString Fehler;      // why the row cannot be imported (names the line or element); empty when it can
  // Filled by the check against the book; the dialog changes Art, KategorieID and Ausgewaehlt.
  TZeilenStatus Status = TZeilenStatus::Neu;
  QString DoppeltMit;  // for a duplicate: "im Vermögensbuch" or ZeilenOrt of the earlier row
  TKategorieArt Art = kaNone;
  QString KategorieID;
  bool Ausgewaehlt = false;
};

// Which column of a CSV file of unknown layout holds what (-1: none). Needed: Datum, Betrag or
// Soll/Haben, and Text or Verwendungszweck. Sh is a column that marks the amount with S or H.
struct TSpaltenZuordnung {
  int Datum = -1;
  int Text = -1;
  int Zweck = -1;
  int Betrag = -1;
  int Soll = -1;
  int Haben = -1;
  int Sh = -1;
  bool operator==(const TSpaltenZuordnung &o) const
  {
    return Datum == o.Datum && Text == o.Text && Zweck == o.Zweck && Betrag == o.Betrag && Soll == o.Soll
           && Haben == o.Haben && Sh == o.Sh;
  }
};

struct TImportDatei {
  QString Pfad;    // the file the user picked
  QString Name;    // shown name; "auszug.zip: mai.xml" for a file inside a ZIP archive
  QString Format;  // "CAMT.053", "MT940", "CSV (Sparkasse CSV-CAMT)", ...
  QString Konto;   // IBAN or account number where the file names one
  QDate Von, Bis;  // the period the file covers
  int Anzahl = 0;  // rows read from it, faulty ones included
  QString Fehler;  // why the file (or the rest of it) could not be read; empty when it could
  // A CSV file whose header is of no known layout and has no stored column assignment.
  bool BrauchtZuordnung = false;
  QStringList Kopfzeile;  // its header fields, for the assignment
  QString KopfSchluessel;  // the key the assignment is kept under
};

struct TImportDaten {
  QList<TImportDatei> Dateien;
  QList<TImportZeile> Zeilen;
  bool Abgebrochen = false;
};

// How a reading run reports and stops: Fortschritt gets bytes done and the total of all files; Abbruch
// is looked at after every block. Einstellungen is the settings file with stored column assignments
// (empty: none). Zuordnungen: assignments given for this run, by header key, before stored ones.
struct TImportOptionen {
  std::function<void(qint64 erledigt, qint64 gesamt)> Fortschritt;
  const std::atomic<bool> *Abbruch = nullptr;
  QString Einstellungen;
  QList<QPair<QString, TSpaltenZuordnung>> Zuordnungen;
};

// Reads every file; the format is told by its content. Never throws for a bad file: its sentence is
// in TImportDatei::Fehler or in the faulty rows.
TImportDaten LeseImportDateien(const QStringList &pfade, const TImportOptionen &optionen = {});

// Limits against files that would hang or fill the memory.
inline constexpr qint64 ImportDateiMax = 200LL * 1024 * 1024;
inline constexpr int ImportZeilenMax = 500000;
inline constexpr int BuchungstextMax = 100;  // what the booking editor lets a person type

// --- Value rules shared by the readers ---

// "1.234,56", "-1234,56", "1234.56", "+12", "1,234.56": cents; false with a German reason otherwise.
bool LeseBetrag(const QString &text, qint64 &cent, QString &grund);
// "31.12.2025", "31.12.25" (20yy), "2025-12-31"; false with a German reason otherwise.
bool LeseDatum(const QString &text, QDate &datum, QString &grund);
// Payee and purpose as one readable text, cut to BuchungstextMax characters.
QString Buchungstext(const QString &empfaenger, const QString &zweck);
// A SEPA purpose with its "EREF+", "SVWZ+" parts reduced to what a person reads (the SVWZ part).
QString LesbarerZweck(const QString &zweck);
// An IBAN in the text (blanks inside allowed), without blanks; empty when there is none.
QString FindeIBAN(const QString &text);
// Amount as the program shows it: "-1.234,56".
QString BetragAnzeige(qint64 cent);
// Amount as tab_buchungen stores it (what the booking editor writes for a typed "1234,56"): "1234.56".
QString BetragGespeichertAus(qint64 cent);
// Where a row comes from, for sentences: "auszug.csv, Zeile 3" or, in a CAMT file, "mai.xml, Eintrag 2".
QString ZeilenOrt(const TImportDaten &daten, const TImportZeile &zeile);
// "neu", "bereits im Vermögensbuch", "doppelt in diesem Import (wie <Datei>, Zeile <n>)", "fehlerhaft: <Grund>".
QString StatusText(const TImportZeile &zeile);
// The text of a line of a bank file: UTF-8 when it is valid UTF-8, else Windows-1252.
QString DekodiereZeile(const char *data, qsizetype size);
