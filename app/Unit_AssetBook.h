#pragma once
// The open sequence of an asset book, without any window: connect, create the tables, make sure the
// password row exists, let the caller check the password, bring older files up to date.

#include <QString>
#include <functional>

class Database;

enum class TOpenResult {
  Opened,
  OpenFailed,     // an existing file could not be opened (no database, locked, tables not created)
  NoRegularFile,  // the path names a folder, a device or a pipe; ErrorText says so in German
  CreateFailed,   // a new file could not be created or set up; ErrorText holds the engine's text
  AccessDenied,   // the password prompt was not confirmed
  UpgradeFailed,  // the missing column could not be added
};

struct TOpenOutcome {
  TOpenResult Result = TOpenResult::OpenFailed;
  QString ErrorText;
};

// Asked when the book is password protected; true lets the open go on.
using TLoginCheck = std::function<bool(Database &)>;

TOpenOutcome OpenAssetBookFile(Database &db, const QString &path, const TLoginCheck &loginCheck);
