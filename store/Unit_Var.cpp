#include "Unit_Var.h"

QString ExePath;
QString HelpFile;
QString SettingsPath;
QString SettingsFile;
QString DataPath;
QString DocumentsPath;
QString DBPath;
QString BackupPath;
QString Waehrung = QStringLiteral("€");
int PrinterIndex = -1;
TBuchungenEinstellungen BuchungenEinstellungen;
TBerichtEinstellungen BerichtEinstellungen;
TAuswertungEinstellungen AuswertungEinstellungen;

int KategorieArtToCode(TKategorieArt art)
{
  return art == kaNone ? 0 : int(art) + 1;
}

TKategorieArt CodeToKategorieArt(int code)
{
  return (code >= 1 && code <= 4) ? TKategorieArt(code - 1) : kaNone;
}

QString KategorieArtName(TKategorieArt art)
{
  switch (art) {
  case kaAktiva: return QStringLiteral("Aktiva");
  case kaPassiva: return QStringLiteral("Passiva");
  case kaEinnahmen: return QStringLiteral("Einnahmen");
  case kaAusgaben: return QStringLiteral("Ausgaben");
  case kaNone: break;
  }
  return QString();
}

QString BuchungsArtName(TKategorieArt art)
{
  switch (art) {
  case kaAktiva: return QStringLiteral("Aktiva");
  case kaPassiva: return QStringLiteral("Passiva");
  case kaEinnahmen: return QStringLiteral("Einnahme");
  case kaAusgaben: return QStringLiteral("Ausgabe");
  case kaNone: break;
  }
  return QString();
}
