#include "Unit_AssetBook.h"

#include "Unit_Database.h"
#include "Unit_Login.h"
#include "Unit_SQL_Utils.h"

#include <QDir>
#include <QFileInfo>

TOpenOutcome OpenAssetBookFile(Database &db, const QString &path, const TLoginCheck &loginCheck)
{
  db.Close();
  const QFileInfo info(path);
  const bool exists = info.exists();
  // SQLite would take /dev/null as an empty book that forgets every write, and leave its journal
  // beside it; only a regular file is a book.
  if (exists && !info.isFile()) {
    const QString name = QDir::toNativeSeparators(path);
    return {TOpenResult::NoRegularFile,
            info.isDir() ? QStringLiteral("\"%1\" ist ein Ordner und kann nicht als Vermögensbuch geöffnet werden!").arg(name)
                         : QStringLiteral("\"%1\" ist keine gewöhnliche Datei und kann nicht als Vermögensbuch geöffnet werden!")
                             .arg(name)};
  }
  try {
    db.Connect(path);
    CreateTables(db);
  } catch (const DatabaseError &e) {
    db.Close();
    return {exists ? TOpenResult::OpenFailed : TOpenResult::CreateFailed, e.Message()};
  }

  try {
    EnsureLoginRecord(db);
    if (IsPasswordActive(db) && !(loginCheck && loginCheck(db))) {
      db.Close();
      return {TOpenResult::AccessDenied, QString()};
    }
  } catch (const DatabaseError &e) {
    db.Close();
    // A new book that fails anywhere on the way was not created.
    return {exists ? TOpenResult::OpenFailed : TOpenResult::CreateFailed, e.Message()};
  }

  try {
    AddMissingColumn(db, QStringLiteral("tab_dokumente"), QStringLiteral("Dokument"), QStringLiteral("BLOB"));
  } catch (const DatabaseError &e) {
    db.Close();
    return {TOpenResult::UpgradeFailed, e.Message()};
  }
  return {TOpenResult::Opened, QString()};
}
