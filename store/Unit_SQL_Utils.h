#pragma once
// The asset-book format: creation statements, identifiers and the upgrade of older files.

#include <QStringList>

class Database;

// The six creation statements, in the order they run on every connect.
const QStringList &CreationStatements();
// The six tables, their indexes and the tables added since (import rules).
void CreateTables(Database &db);
const QString &ImportRegelnStatement();

QString PadID(const QString &prefix, QString number);
// The next identifier of a table: one above the highest number in use there and in every column
// that refers to the table. Throws DatabaseError, with a German sentence of what failed, when the
// number cannot be read or no higher number exists.
QString NextID(Database &db, const QString &prefix, const QString &table, const QString &column);
// True when the column exists afterwards; database errors are passed on.
bool AddMissingColumn(Database &db, const QString &table, const QString &column, const QString &type);
