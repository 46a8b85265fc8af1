#pragma once
// Copies an asset book with SQLite's online backup. The copy goes to a temporary file beside the
// target, is checked, and only then replaces the target, so a failed backup leaves an older one intact.
// The finished copy has the book's permissions.

#include <QString>

class Database;

// openDb: the program's connection when it is open on sourcePath; otherwise the file is read directly.
// Returns false and an error text when anything fails.
bool BackupAssetBook(Database *openDb, const QString &sourcePath, const QString &target, QString *error);
// The temporary copy's name pattern beside target: hidden, named after the book, this program and
// this process, so a later backup knows it as its own.
QString BackupTempTemplate(const QString &target);
// Removes this program's temporary copies (and their journals) in folder whose process has ended;
// any other file stays. Returns the names removed.
QStringList RemoveStaleBackupTemps(const QString &folder);
// True when the target names the book itself (letter case ignored, links followed).
bool IsSameBookFile(const QString &target, const QString &book);
