/*
 * Makes a checked copy of an asset book with SQLite's online backup. BackupAssetBook clears stale
 * temporaries and reserves a private temporary beside the target. It copies from the program's
 * open connection or from a read-only connection of its own, runs quick_check on the copy, gives
 * it the book's permissions and renames it over the target. Temporary names carry the process id,
 * which RemoveStaleBackupTemps reads back through TempName to tell leftovers of ended processes
 * from running ones.
 */
#include "Unit_Backup.h"

#include "Unit_Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <filesystem>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <cerrno>
#endif

namespace {
// Uses the wide form on Windows and the UTF-8 bytes elsewhere, so names with umlauts reach the
// same file Qt opened.
std::filesystem::path FsPath(const QString &path)
{
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(path.toStdString());
#endif
}

// A null handle means sqlite3_open_v2 could not allocate one, so there is no engine message to ask
// for.
QString SqliteText(sqlite3 *db)
{
  return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("Kein Speicher");
}

// Closes a connection this file opened when the scope ends, on every early return too; the handle
// borrowed from Database is never put in one.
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
  // A page count of -1 copies everything in one step; finish must run even after a failed step to
  // free the backup object, and its result is checked too.
  const int step = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE || finish != SQLITE_OK) {
    *error = SqliteText(dest);
    return false;
  }
  return true;
}

// ".<book>.tallivo-sicherung-<process id>-<six letters>" and the engine's files beside it.
const QRegularExpression &TempName()
{
  static const QRegularExpression re(
    QStringLiteral("^\\..+\\.tallivo-sicherung-(\\d+)-[A-Za-z0-9]{6}(-journal|-wal|-shm)?$"));
  return re;
}

bool ProcessRuns(qint64 pid)
{
#ifdef Q_OS_UNIX
  // Rejects non-positive ids and ids that do not fit pid_t; signal 0 only probes, and EPERM means
  // the process exists but belongs to another user.
  if (pid <= 0 || pid != qint64(pid_t(pid)))
    return false;
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
  // Without a cheap check, only this process counts as running.
  return pid == QCoreApplication::applicationPid();
#endif
}

bool QuickCheck(sqlite3 *db, QString *error)
{
  sqlite3_stmt *stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
    *error = SqliteText(db);
    return false;
  }
  // A sound file answers with a single row reading ok; any other first row, such as a listed
  // problem, counts as damage.
  bool ok = sqlite3_step(stmt) == SQLITE_ROW
            && QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) == QLatin1String("ok");
  if (!ok)
    *error = QStringLiteral("Die Sicherungskopie ist fehlerhaft.");
  sqlite3_finalize(stmt);
  return ok;
}
}  // namespace

QString BackupTempTemplate(const QString &target)
{
  const QFileInfo info(target);
  return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".tallivo-sicherung-")
         + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
}

QStringList RemoveStaleBackupTemps(const QString &folder)
{
  QStringList removed;
  const QDir dir(folder);
  const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  for (const QFileInfo &entry : entries) {
    const QRegularExpressionMatch match = TempName().match(entry.fileName());
    // Only this program's own temporaries, and only when the backup that made them is over.
    if (!match.hasMatch() || !entry.isFile() || ProcessRuns(match.captured(1).toLongLong()))
      continue;
    if (QFile::remove(entry.absoluteFilePath()))
      removed << entry.fileName();
  }
  return removed;
}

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
  // A backup killed half-way leaves its copy and journal behind; they go before the next one.
  RemoveStaleBackupTemps(QFileInfo(target).absolutePath());
  // For /data/Buch.db in process 4242 the template is /data/.Buch.db, the fixed marker and
  // -4242-XXXXXX, with the X's made unique. The file is only created and closed to reserve the
  // name, and every failing return below lets QTemporaryFile delete it.
  QTemporaryFile temp(BackupTempTemplate(target));
  if (!temp.open()) {
    *error = temp.errorString();
    return false;
  }
  temp.close();

  SqliteHandle ownSource;
  sqlite3 *source = nullptr;
  // The open connection is used only when it points at the same file, so the backup sees the
  // book's current state without a second connection.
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

  // The copy is made private first; the finished backup is as readable as the book itself.
  std::error_code ec;
  const std::filesystem::file_status book = std::filesystem::status(FsPath(sourcePath), ec);
  if (!ec && std::filesystem::is_regular_file(book))
    std::filesystem::permissions(FsPath(temp.fileName()), book.permissions(), ec);
  if (ec) {
    *error = QString::fromStdString(ec.message());
    return false;
  }
  std::filesystem::rename(FsPath(temp.fileName()), FsPath(target), ec);
  if (ec) {
    *error = QString::fromStdString(ec.message());
    return false;
  }
  // The temporary name is gone now; keep QTemporaryFile from touching the target.
  temp.setAutoRemove(false);
  return true;
}
