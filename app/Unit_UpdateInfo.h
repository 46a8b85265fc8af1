#pragma once
// The program's version, the maker's web addresses and the reading of the update information file.

#include <QString>
#include <QStringList>

extern const char *const AppVersion;  // "1.1"
QString AppVersionText();             // "1.1 (64-bit)"

// The maker's web server; TALLIVO_SERVER or UPDATE/Server in the settings file replace it.
QString MakerBaseUrl();
// The server from the settings file (UPDATE/Server); the main window sets it when it reads them.
void SetMakerServer(const QString &server);
QString MakerUrl(const QString &path);

struct TUpdateInfo {
  bool HasVersionLine = false;
  QString Version;
  QStringList InfoLines;  // every line after the first, unchanged
  bool VersionDiffers = false;
};

// What "Download" opens: the installer on Windows, the maker's download page elsewhere.
QString DownloadUrl();

// UTF-8 text, or Windows-1252 when the bytes are no valid UTF-8.
QString DecodeUpdateText(const QByteArray &body);
// False when the body is no text (NUL bytes), so nothing is shown from it.
bool ParseUpdateInfo(const QByteArray &body, TUpdateInfo &info);
