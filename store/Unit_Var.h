#pragma once
// Shared enumerations, small data objects and the program-wide values.

#include "Unit_Buchungsart.h"

#include <QString>

enum TKategorieMode { kmNewKategorie, kmNewUnterkat, kmEditKategorie, kmEditUnterkat };

enum TFrameKeyTyp {
  fkNew, fkAdd, fkEdit, fkCopy, fkPaste, fkRename, fkSave, fkOpen, fkPrint, fkView,
  fkDelete, fkEnter, fkEscape, fkImport, fkNone
};

enum TExtClickMode { cmNew, cmOpen };

struct TKategorieData {
  QString KategorieID;
  QString UnterkatID;
  QString Bezeichnung;
};

struct TDokumentData {
  QString DokumentID;
  QString Datei;
};

struct TBuchungData {
  QString BuchungsID;
  QString KategorieID;
  TKategorieArt Buchungsart = kaNone;
};

struct TBuchungenEinstellungen {
  int Ansicht = 3;
  QString Von;
  QString Bis;
  int Buchungsart = 0;
  QString Suche;
  int SuchFeld = 0;
};

struct TBerichtEinstellungen {
  int Buchungsart = 0;
  int Zeitraum = 3;
  QString Von;
  QString Bis;
};

struct TAuswertungEinstellungen {
  bool Zeitraum = false;
  QString Von;
  QString Bis;
  bool Verlauf = false;
  QString VerlaufVon;
  QString VerlaufBis;
  bool Werte = true;
  int ChartMode = 1;
};

// The program-wide values. The main window holds the one record: it fills it at start, hands it to
// the views and dialogs it opens and writes it back at exit. Nothing reads them from a global, so a
// view reads what its owner gave it (tests give their own).
struct TProgramValues {
  QString ExePath;
  QString HelpFile;
  QString SettingsPath;
  QString SettingsFile;  // where views keep their layout; empty: nothing is read or written
  QString DataPath;
  QString DocumentsPath;
  QString DBPath;
  QString BackupPath;
  QString Waehrung = QStringLiteral("€");
  // The printer chosen for printouts: PrinterIndex is its position as the settings file keeps it,
  // PrinterName what identifies it during the run (positions shift when printers come and go).
  int PrinterIndex = -1;
  QString PrinterName;
  TBuchungenEinstellungen BuchungenEinstellungen;
  TBerichtEinstellungen BerichtEinstellungen;
  TAuswertungEinstellungen AuswertungEinstellungen;
};
