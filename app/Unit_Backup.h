#pragma once
// Copies an asset book with SQLite's online backup. The copy goes to a temporary file beside the
// target, is checked, and only then replaces the target, so a failed backup leaves an older one intact.

#include <QString>

class Database;

// openDb: the program's connection when it is open on sourcePath; otherwise the file is read directly.
// Returns false and an error text when anything fails.
bool BackupAssetBook(Database *openDb, const QString &sourcePath, const QString &target, QString *error);
// True when the target names the book itself (letter case ignored, links followed).
bool IsSameBookFile(const QString &target, const QString &book);
