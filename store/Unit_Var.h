#pragma once
// Shared enumerations, small data objects and the program-wide values.

#include "Unit_Buchungsart.h"

#include <QString>

enum TKategorieMode { kmNewKategorie, kmNewUnterkat, kmEditKategorie, kmEditUnterkat };

enum TFrameKeyTyp {
  fkNew, fkAdd, fkEdit, fkCopy, fkPaste, fkRename, fkSave, fkOpen, fkPrint, fkView,
  fkDelete, fkEnter, fkEscape, fkNone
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

// Program-wide values, set by the main window at start and read everywhere else.
extern QString ExePath;
extern QString HelpFile;
extern QString SettingsPath;
extern QString SettingsFile;
extern QString DataPath;
extern QString DocumentsPath;
extern QString DBPath;
extern QString BackupPath;
extern QString Waehrung;
extern int PrinterIndex;
extern TBuchungenEinstellungen BuchungenEinstellungen;
extern TBerichtEinstellungen BerichtEinstellungen;
extern TAuswertungEinstellungen AuswertungEinstellungen;
