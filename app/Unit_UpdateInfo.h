#pragma once
// The program's version, the maker's web addresses and the reading of the update information file.

#include <QString>
#include <QStringList>

extern const char *const AppVersion;  // "1.1"
QString AppVersionText();             // "1.1 (64-bit)"

// The maker's web server; TALLIVO_SERVER or UPDATE/Server in the settings file replace it.
QString MakerBaseUrl();
QString MakerUrl(const QString &path);

struct TUpdateInfo {
  bool HasVersionLine = false;
  QString Version;
  QStringList InfoLines;  // every line after the first, unchanged
  bool VersionDiffers = false;
};

// False when the body is no text (NUL bytes or no valid UTF-8), so nothing is shown from it.
bool ParseUpdateInfo(const QByteArray &body, TUpdateInfo &info);
