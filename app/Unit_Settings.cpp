/*
 * Maps the settings file's sections (WINDOW, TALLIVO, BACKUP, CONFIG, PRINTER, UPDATE) onto
 * TProgramSettings through TIniFile. Reading fills defaults and bounds the window geometry to a
 * usable area. Writing reports failure if any key failed. InitViewStates resets the view records
 * and gives them date ranges computed from the current day.
 */
#include "Unit_Settings.h"

#include "Unit_Func_Format.h"
#include "Unit_IniFile.h"
#include "Unit_Var.h"

#include <QDate>

#include <algorithm>

QString ReadWaehrung(const QString &settingsFile)
{
  const QString value = TIniFile(settingsFile).ReadString(QStringLiteral("CONFIG"), QStringLiteral("Waehrung"), QStringLiteral("€"));
  // The default covers only a missing key; a stored value of blanks would come back as it is, so
  // this check replaces it too.
  return value.trimmed().isEmpty() ? QStringLiteral("€") : value;
}

TProgramSettings ReadProgramSettings(const QString &settingsFile, const QSize &screen, int defaultPrinter,
                                     const QRect &bounds)
{
  const TIniFile ini(settingsFile);
  const QString window = QStringLiteral("WINDOW");
  TProgramSettings s;
  s.Maximized = ini.ReadBool(window, QStringLiteral("Maximized"), false);
  // The defaults centre a 1000 by 700 window: on a 1920 by 1080 screen Left is 460 and Top is 190.
  int left = ini.ReadInteger(window, QStringLiteral("Left"), screen.width() / 2 - 500);
  int top = ini.ReadInteger(window, QStringLiteral("Top"), screen.height() / 2 - 350);
  int width = ini.ReadInteger(window, QStringLiteral("Width"), 1000);
  int height = ini.ReadInteger(window, QStringLiteral("Height"), 700);
  // Negatives are raised to 0 before the area clamp, so this correction still applies when no
  // valid area exists.
  if (left < 0)
    left = 0;
  if (top < 0)
    top = 0;
  // A window larger than the desktop is never useful, and a huge one (a damaged or hand-edited file)
  // makes the window system allocate without end.
  const QRect area = bounds.isValid() ? bounds : QRect(QPoint(0, 0), screen);
  if (area.isValid()) {
    // Size is clamped first because the position bounds below depend on it. For example, in an
    // area of 0,0 1920x1040, a stored width of 2500 becomes 1920 and left is then forced to 0.
    width = std::clamp(width, 1, area.width());
    height = std::clamp(height, 1, area.height());
    // std::clamp needs the low bound not above the high one. That holds because width is at most
    // area.width(), so area.right() + 1 - width is at least area.left().
    left = std::clamp(left, area.left(), area.right() + 1 - width);
    top = std::clamp(top, area.top(), area.bottom() + 1 - height);
  }
  s.Geometry = QRect(left, top, width, height);
  s.DBPath = ini.ReadString(QStringLiteral("TALLIVO"), QStringLiteral("DBPath"), QString());
  s.BackupPath = ini.ReadString(QStringLiteral("BACKUP"), QStringLiteral("Path"), QString());
  s.Waehrung = ReadWaehrung(settingsFile);
  s.PrinterIndex = ini.ReadInteger(QStringLiteral("PRINTER"), QStringLiteral("Index"), defaultPrinter);
  s.UpdateServer = ini.ReadString(QStringLiteral("UPDATE"), QStringLiteral("Server"), QString());
  return s;
}

bool WriteProgramSettings(const QString &settingsFile, const TProgramSettings &s)
{
  const TIniFile ini(settingsFile);
  const QString window = QStringLiteral("WINDOW");
  // Each later write is made before "&& ok", so every key is still attempted after one fails, and
  // the result is false if any write failed.
  bool ok = ini.WriteBool(window, QStringLiteral("Maximized"), s.Maximized);
  if (!s.Maximized) {
    ok = ini.WriteInteger(window, QStringLiteral("Left"), s.Geometry.left()) && ok;
    ok = ini.WriteInteger(window, QStringLiteral("Top"), s.Geometry.top()) && ok;
    ok = ini.WriteInteger(window, QStringLiteral("Width"), s.Geometry.width()) && ok;
    ok = ini.WriteInteger(window, QStringLiteral("Height"), s.Geometry.height()) && ok;
  }
  ok = ini.WriteString(QStringLiteral("TALLIVO"), QStringLiteral("DBPath"), s.DBPath) && ok;
  ok = ini.WriteString(QStringLiteral("BACKUP"), QStringLiteral("Path"), s.BackupPath) && ok;
  ok = ini.WriteString(QStringLiteral("CONFIG"), QStringLiteral("Waehrung"), s.Waehrung) && ok;
  ok = ini.WriteInteger(QStringLiteral("PRINTER"), QStringLiteral("Index"), s.PrinterIndex) && ok;
  return ok;
}

void InitViewStates(TProgramValues &values, const QDate &today)
{
  const QDate yearStart(today.year(), 1, 1);
  const QDate yearEnd(today.year(), 12, 31);
  const QDate monthStart(today.year(), today.month(), 1);
  // daysInMonth gives the real last day, so a leap-year February ends on the 29th.
  const QDate monthEnd(today.year(), today.month(), today.daysInMonth());

  TBuchungenEinstellungen &buchungen = values.BuchungenEinstellungen;
  // Each record is reset to its defaults before its dates are set, so no other field keeps an
  // earlier value.
  buchungen = TBuchungenEinstellungen();
  buchungen.Von = DateToDisplay(yearStart);
  buchungen.Bis = DateToDisplay(yearEnd);

  TBerichtEinstellungen &bericht = values.BerichtEinstellungen;
  bericht = TBerichtEinstellungen();
  bericht.Von = DateToDisplay(yearStart);
  bericht.Bis = DateToDisplay(yearEnd);

  TAuswertungEinstellungen &auswertung = values.AuswertungEinstellungen;
  auswertung = TAuswertungEinstellungen();
  auswertung.Von = DateToDisplay(monthStart);
  auswertung.Bis = DateToDisplay(monthEnd);
  // addMonths(-60) goes back exactly five years, so VerlaufVon is the year five years before
  // today's and VerlaufBis is today's year.
  auswertung.VerlaufVon = QString::number(today.addMonths(-60).year());
  auswertung.VerlaufBis = QString::number(today.year());
}
