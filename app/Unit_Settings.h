#pragma once
// The program's keys of the settings file, read with their defaults and corrections.

#include <QRect>
#include <QSize>

class QDate;
struct TProgramValues;
#include <QString>

struct TProgramSettings {
  bool Maximized = false;
  QRect Geometry;  // the normal (not maximized) window position and size
  QString DBPath;
  QString BackupPath;
  QString Waehrung;
  int PrinterIndex = -1;
  QString UpdateServer;  // replaces the maker's web server when set
};

// screen: size of the screen the window opens on; defaultPrinter: index of the system's current
// printer, or -1 when none is installed; bounds: the area the window may take (the available desktop),
// the whole screen when null. Sizes and positions are bounded to it.
TProgramSettings ReadProgramSettings(const QString &settingsFile, const QSize &screen, int defaultPrinter,
                                     const QRect &bounds = QRect());
// Maximized windows leave the stored position and size as they are. False when the file could not be written.
bool WriteProgramSettings(const QString &settingsFile, const TProgramSettings &settings);
// The currency unit: blank values yield "€".
QString ReadWaehrung(const QString &settingsFile);
// The view records at start: the bookings and the report show the current year, the evaluation
// the current month and the last five years of history.
void InitViewStates(TProgramValues &values, const QDate &today);
