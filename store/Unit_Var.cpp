/*
 * Program-wide globals: the paths stay empty until filled, the currency is the euro sign,
 * PrinterIndex is -1, and the settings records keep their defaults.
 */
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
