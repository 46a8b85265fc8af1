#include "Unit_Backup.h"

#include "Unit_Database.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>

namespace {
std::filesystem::path FsPath(const QString &path)
{
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(path.toStdString());
#endif
}

QString SqliteText(sqlite3 *db)
{
  return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("Kein Speicher");
}

struct SqliteHandle {
  sqlite3 *Db = nullptr;
  ~SqliteHandle()
  {
    if (Db)
      sqlite3_close(Db);
  }
};

bool CopyInto(sqlite3 *source, sqlite3 *dest, QString *error)
{
  sqlite3_backup *backup = sqlite3_backup_init(dest, "main", source, "main");
  if (!backup) {
    *error = SqliteText(dest);
    return false;
  }
  const int step = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE || finish != SQLITE_OK) {
    *error = SqliteText(dest);
    return false;
  }
  return true;
}

bool QuickCheck(sqlite3 *db, QString *error)
{
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
    *error = SqliteText(db);
    return false;
  }
  bool ok = sqlite3_step(stmt) == SQLITE_ROW
            && QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) == QLatin1String("ok");
  if (!ok)
    *error = QStringLiteral("Die Sicherungskopie ist fehlerhaft.");
  sqlite3_finalize(stmt);
  return ok;
}
}  // namespace

bool IsSameBookFile(const QString &target, const QString &book)
{
  if (target.toUpper() == book.toUpper())
    return true;
  const QString a = QFileInfo(target).canonicalFilePath();
  return !a.isEmpty() && a == QFileInfo(book).canonicalFilePath();
}

bool BackupAssetBook(Database *openDb, const QString &sourcePath, const QString &target, QString *error)
{
  QString dummy;
  if (!error)
    error = &dummy;
  const QFileInfo targetInfo(target);
  QTemporaryFile temp(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
  if (!temp.open()) {
    *error = temp.errorString();
    return false;
  }
  temp.close();

  SqliteHandle ownSource;
  sqlite3 *source = nullptr;
  if (openDb && openDb->IsOpen() && QFileInfo(openDb->Path()) == QFileInfo(sourcePath))
    source = openDb->NativeHandle();
  if (!source) {
    if (!QFileInfo::exists(sourcePath)) {
      *error = QStringLiteral("Das Vermögensbuch wurde nicht gefunden.");
      return false;
    }
    if (sqlite3_open_v2(sourcePath.toUtf8().constData(), &ownSource.Db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      *error = SqliteText(ownSource.Db);
      return false;
    }
    source = ownSource.Db;
  }

  {
    SqliteHandle dest;
    if (sqlite3_open_v2(temp.fileName().toUtf8().constData(), &dest.Db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      *error = SqliteText(dest.Db);
      return false;
    }
    if (!CopyInto(source, dest.Db, error) || !QuickCheck(dest.Db, error))
      return false;
  }

  std::error_code ec;
  std::filesystem::rename(FsPath(temp.fileName()), FsPath(target), ec);
  if (ec) {
    *error = QString::fromStdString(ec.message());
    return false;
  }
  // The temporary name is gone now; keep QTemporaryFile from touching the target.
  temp.setAutoRemove(false);
  return true;
}
