#pragma once
// The user's special folders, with a trailing separator.

#include <QString>

enum TSpecialFolder { sfAppData, sfPersonal };

QString SpecialFolder(TSpecialFolder folder);
QString AppDataFolder();   // the user's configuration folder
QString PersonalFolder();  // the user's documents folder
QString IncludeTrailingPathDelimiter(const QString &path);
// Folder part of a file path, with a trailing separator.
QString ExtractFilePath(const QString &file);
QString ExtractFileName(const QString &file);

void WarnNoPrinter();
