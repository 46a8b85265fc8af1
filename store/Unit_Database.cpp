#include "Unit_Database.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <sqlite3.h>

namespace {
QAtomicInt connectionCounter;

QString ErrorText(const QSqlError &e)
{
  QString text = e.databaseText().trimmed();
  if (text.isEmpty())
    text = e.driverText().trimmed();
  if (text.isEmpty())
    text = QStringLiteral("Unbekannter Datenbankfehler");
  return text;
}
}  // namespace

DatabaseError::DatabaseError(const QString &message, const QString &statement)
  : std::runtime_error(message.toStdString()), FMessage(message), FStatement(statement)
{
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
  Close();
  FPath = path;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
  db.setDatabaseName(path);
  if (!db.open()) {
    const QString text = ErrorText(db.lastError());
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(FName);
    throw DatabaseError(text);
  }
}

void Database::Close()
{
  if (!QSqlDatabase::contains(FName))
    return;
  {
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
    throw DatabaseError(QStringLiteral("Es ist kein Vermögensbuch geöffnet."), sql);
  QSqlQuery q(Handle());
  q.setForwardOnly(true);
  if (!q.prepare(sql))
    throw DatabaseError(ErrorText(q.lastError()), sql);
  for (int i = 0; i < params.size(); ++i)
    q.bindValue(i, params.at(i));
  if (!q.exec())
    throw DatabaseError(ErrorText(q.lastError()), sql);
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
  const int columns = q.record().count();
  while (q.next()) {
    TRow row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c)
      row.append(q.value(c));
    rows.append(row);
  }
  if (q.lastError().isValid())
    throw DatabaseError(ErrorText(q.lastError()), sql);
  return rows;
}

QVariant Database::Value(const QString &sql, const QVariantList &params)
{
  QSqlQuery q = Run(sql, params);
  if (q.next())
    return q.value(0);
  if (q.lastError().isValid())
    throw DatabaseError(ErrorText(q.lastError()), sql);
  return QVariant();
}

void Database::Begin()
{
  if (!Handle().transaction())
    throw DatabaseError(ErrorText(Handle().lastError()), QStringLiteral("BEGIN"));
}

void Database::Commit()
{
  if (!Handle().commit())
    throw DatabaseError(ErrorText(Handle().lastError()), QStringLiteral("COMMIT"));
}

void Database::Rollback()
{
  Handle().rollback();
}

sqlite3 *Database::NativeHandle() const
{
  if (!IsOpen())
    return nullptr;
  const QVariant v = Handle().driver()->handle();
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
  FDone = true;
}
