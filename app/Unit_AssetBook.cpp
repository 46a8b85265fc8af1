#include "Unit_AssetBook.h"

#include "Unit_Database.h"
#include "Unit_Login.h"
#include "Unit_SQL_Utils.h"

#include <QFileInfo>

TOpenOutcome OpenAssetBookFile(Database &db, const QString &path, const TLoginCheck &loginCheck)
{
  db.Close();
  const bool exists = QFileInfo::exists(path);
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
    return {TOpenResult::OpenFailed, e.Message()};
  }

  try {
    AddMissingColumn(db, QStringLiteral("tab_dokumente"), QStringLiteral("Dokument"), QStringLiteral("BLOB"));
  } catch (const DatabaseError &e) {
    db.Close();
    return {TOpenResult::UpgradeFailed, e.Message()};
  }
  return {TOpenResult::Opened, QString()};
}
