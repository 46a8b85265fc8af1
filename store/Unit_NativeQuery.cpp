/*
 * Wraps one prepared SQLite statement on the connection's native handle. The constructor prepares
 * the statement and binds the parameters by position. Next steps through the rows, and the column
 * readers read the current row. Every SQLite failure goes through Fail, which throws DatabaseError
 * with the connection's message, the statement text and the error code.
 */
#include "Unit_NativeQuery.h"

#include "Unit_Database.h"

#include <sqlite3.h>

TNativeQuery::TNativeQuery(Database &db, const QString &sql, const QVariantList &params) : FSql(sql)
{
  FDb = db.NativeHandle();
  if (!FDb)
    throw NotOpenError(sql);
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v2(FDb, text.constData(), int(text.size()), &FStmt, nullptr) != SQLITE_OK)
    Fail();
  FTexts.reserve(params.size());
  // Parameters bind at positions 1 and up. A null value binds NULL, Int and LongLong values bind
  // as 64-bit integers, and every other type binds as UTF-8 text.
  for (int i = 0; i < params.size(); ++i) {
    const QVariant &v = params.at(i);
    int rc;
    if (v.isNull()) {
      rc = sqlite3_bind_null(FStmt, i + 1);
    } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
      rc = sqlite3_bind_int64(FStmt, i + 1, v.toLongLong());
    } else {
      // SQLITE_STATIC tells SQLite not to copy the text, so each converted text is kept in FTexts
      // for as long as the statement lives.
      FTexts.append(v.toString().toUtf8());
      rc = sqlite3_bind_text(FStmt, i + 1, FTexts.last().constData(), int(FTexts.last().size()), SQLITE_STATIC);
    }
    if (rc != SQLITE_OK)
      Fail();
  }
}

TNativeQuery::~TNativeQuery()
{
  sqlite3_finalize(FStmt);
}

void TNativeQuery::Fail() const
{
  throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(FDb)), FSql, sqlite3_errcode(FDb));
}

bool TNativeQuery::Next()
{
  // After the last row (or a failure) the statement stays finished: stepping again would restart it.
  if (FDone)
    return false;
  const int rc = sqlite3_step(FStmt);
  if (rc == SQLITE_ROW)
    return true;
  FDone = true;
  if (rc != SQLITE_DONE)
    Fail();
  return false;
}

QString TNativeQuery::Text(int column) const
{
  const unsigned char *text = sqlite3_column_text(FStmt, column);
  // A NULL column gives a null QString.
  if (!text)
    return QString();
  // The length comes from sqlite3_column_bytes, read after sqlite3_column_text, so text that
  // contains zero bytes is kept whole.
  return QString::fromUtf8(reinterpret_cast<const char *>(text), sqlite3_column_bytes(FStmt, column));
}

bool TNativeQuery::IsInteger(int column) const
{
  return sqlite3_column_type(FStmt, column) == SQLITE_INTEGER;
}

int TNativeQuery::Int(int column) const
{
  return sqlite3_column_int(FStmt, column);
}

int TNativeQuery::ColumnIndex(const QString &name) const
{
  // A linear search over all columns where the first match wins; for example, "datum" finds a
  // column named Datum.
  for (int i = 0; i < sqlite3_column_count(FStmt); ++i)
    if (name.compare(QString::fromUtf8(sqlite3_column_name(FStmt, i)), Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}
