#pragma once
// Steps through a statement's rows straight on SQLite, for the long lists (bookings, category trees)
// where Qt SQL's cost per value shows. Values are bound as with Database::Run; failures throw.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

class Database;
struct sqlite3;
struct sqlite3_stmt;

class TNativeQuery {
public:
  TNativeQuery(Database &db, const QString &sql, const QVariantList &params = {});
  ~TNativeQuery();
  TNativeQuery(const TNativeQuery &) = delete;
  TNativeQuery &operator=(const TNativeQuery &) = delete;

  // The next row; false after the last one. A failure while stepping throws DatabaseError.
  bool Next();
  QString Text(int column) const;
  bool IsInteger(int column) const;
  int Int(int column) const;
  // The column of that name (letter case ignored), or -1.
  int ColumnIndex(const QString &name) const;

private:
  void Fail() const;

  sqlite3 *FDb = nullptr;
  sqlite3_stmt *FStmt = nullptr;
  QString FSql;
  bool FDone = false;
  QList<QByteArray> FTexts;  // bound texts live as long as the statement
};
