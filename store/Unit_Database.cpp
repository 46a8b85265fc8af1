/*
 * Wraps one named Qt SQL connection per Database object. The constructor takes a unique name,
 * Connect registers and opens it, and Close closes and unregisters it. Every statement goes
 * through Run, which prepares it, binds values by position and executes it, and throws a
 * DatabaseError built from the QSqlError and the statement. Select and Value read through NextRow,
 * so an error while stepping is thrown. Transaction ties Begin to a scope and rolls back unless
 * Commit returned.
 */
#include "Unit_Database.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <sqlite3.h>

namespace {
// fetchAndAddRelaxed returns the old value, so the first object is named tallivo_0, and objects
// made on different threads still get distinct names.
QAtomicInt connectionCounter;

QString ErrorText(const QSqlError &e)
{
  // SQLite's own text comes first, then the driver's, then a fixed German text, so Message is
  // never empty.
  QString text = e.databaseText().trimmed();
  if (text.isEmpty())
    text = e.driverText().trimmed();
  if (text.isEmpty())
    text = QStringLiteral("Unbekannter Datenbankfehler");
  return text;
}

DatabaseError ErrorOf(const QSqlError &e, const QString &statement)
{
  // The SQLite driver reports SQLite's result code as the native code.
  return DatabaseError(ErrorText(e), statement, e.nativeErrorCode().toInt());
}
}  // namespace

DatabaseError NotOpenError(const QString &statement)
{
  const QString text = QStringLiteral("Es ist kein Vermögensbuch geöffnet.");
  return DatabaseError(text, statement).SetSentence(text);
}

bool NextRow(QSqlQuery &q)
{
  if (q.next())
    return true;
  if (q.lastError().isValid())
    throw ErrorOf(q.lastError(), q.lastQuery());
  return false;
}

Database::Database()
  : FName(QStringLiteral("tallivo_%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

Database::~Database()
{
  Close();
}

void Database::Connect(const QString &path)
{
  // Closing first lets Connect run again on the same object without adding a second connection
  // under the same name.
  Close();
  FPath = path;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
  db.setDatabaseName(path);
  if (!db.open()) {
    const DatabaseError error = ErrorOf(db.lastError(), QString());
    // The local copy is dropped before removeDatabase, which expects no handle of the connection
    // to be held any longer.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(FName);
    throw error;
  }
}

void Database::Close()
{
  if (!QSqlDatabase::contains(FName))
    return;
  {
    // The inner scope ends this copy before removeDatabase for the same reason; false keeps
    // database() from reopening the connection.
    QSqlDatabase db = QSqlDatabase::database(FName, false);
    if (db.isOpen())
      db.close();
  }
  QSqlDatabase::removeDatabase(FName);
}

bool Database::IsOpen() const
{
  return QSqlDatabase::contains(FName) && QSqlDatabase::database(FName, false).isOpen();
}

QSqlDatabase Database::Handle() const
{
  return QSqlDatabase::database(FName, false);
}

QSqlQuery Database::Run(const QString &sql, const QVariantList &params)
{
  if (!IsOpen())
    throw NotOpenError(sql);
  QSqlQuery q(Handle());
  // Rows are read once, in order, so the driver need not keep earlier rows.
  q.setForwardOnly(true);
  if (!q.prepare(sql))
    throw ErrorOf(q.lastError(), sql);
  // Binding is positional: params[0] fills the first "?".
  for (int i = 0; i < params.size(); ++i)
    q.bindValue(i, params.at(i));
  if (!q.exec())
    throw ErrorOf(q.lastError(), sql);
  return q;
}

void Database::Exec(const QString &sql, const QVariantList &params)
{
  Run(sql, params);
}

TRows Database::Select(const QString &sql, const QVariantList &params)
{
  QSqlQuery q = Run(sql, params);
  TRows rows;
  // Each row gets exactly this many values, in column order.
  const int columns = q.record().count();
  while (NextRow(q)) {
    TRow row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c)
      row.append(q.value(c));
    rows.append(row);
  }
  return rows;
}

QVariant Database::Value(const QString &sql, const QVariantList &params)
{
  QSqlQuery q = Run(sql, params);
  // Only the first row is stepped; any further rows are left unread.
  if (NextRow(q))
    return q.value(0);
  return QVariant();
}

void Database::Begin()
{
  // Each Handle() call returns a new handle to the same named connection, so lastError reports the
  // failed transaction call.
  if (!Handle().transaction())
    throw ErrorOf(Handle().lastError(), QStringLiteral("BEGIN"));
}

void Database::Commit()
{
  if (!Handle().commit())
    throw ErrorOf(Handle().lastError(), QStringLiteral("COMMIT"));
}

void Database::Rollback()
{
  // The result is ignored, so the Transaction destructor can call this without throwing.
  Handle().rollback();
}

sqlite3 *Database::NativeHandle() const
{
  if (!IsOpen())
    return nullptr;
  const QVariant v = Handle().driver()->handle();
  // The raw pointer is only taken when the driver's handle really holds a sqlite3 pointer;
  // otherwise nullptr.
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
    return nullptr;
  return *static_cast<sqlite3 *const *>(v.constData());
}

Transaction::Transaction(Database &db) : FDb(db)
{
  FDb.Begin();
}

Transaction::~Transaction()
{
  if (!FDone)
    FDb.Rollback();
}

void Transaction::Commit()
{
  FDb.Commit();
  // FDone is set only after Commit returned, so a throwing Commit still leaves the destructor to
  // roll back.
  FDone = true;
}
