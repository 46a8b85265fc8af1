#pragma once
// Thin layer over Qt SQL: one object per open asset book, every value bound, every failure thrown.

#include "Unit_DatabaseError.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

struct sqlite3;

using TRow = QList<QVariant>;
using TRows = QList<TRow>;

class Database {
public:
  Database();
  ~Database();
  Database(const Database &) = delete;
  Database &operator=(const Database &) = delete;

  // Opens the file at path; SQLite creates it when missing. Throws DatabaseError on failure.
  void Connect(const QString &path);
  void Close();
  bool IsOpen() const;
  QString Path() const { return FPath; }

  // Runs a statement whose values are all bound; returns the executed query. Read its rows with
  // NextRow, which turns a failure while stepping into a DatabaseError instead of an early end.
  QSqlQuery Run(const QString &sql, const QVariantList &params = {});
  void Exec(const QString &sql, const QVariantList &params = {});
  TRows Select(const QString &sql, const QVariantList &params = {});
  // First column of the first row, or an invalid QVariant when there is no row.
  QVariant Value(const QString &sql, const QVariantList &params = {});

  void Begin();
  void Commit();
  void Rollback();

  sqlite3 *NativeHandle() const;
  QSqlDatabase Handle() const;

private:
  QString FName;
  QString FPath;
};

// The next row of a query from Database::Run; false after the last one. Throws DatabaseError when
// SQLite fails while stepping, so a read error never passes for the end of a list.
bool NextRow(QSqlQuery &q);
// The error for a statement run while no asset book is open.
DatabaseError NotOpenError(const QString &statement);

// Rolls back unless Commit() was called, so a failed group of writes leaves the file as it was.
class Transaction {
public:
  explicit Transaction(Database &db);
  ~Transaction();
  void Commit();

private:
  Database &FDb;
  bool FDone = false;
};
