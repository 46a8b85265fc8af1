#pragma once
// The asset-book format: creation statements, identifiers and the upgrade of older files.

#include <QStringList>

class Database;

// The six creation statements, in the order they run on every connect.
const QStringList &CreationStatements();
void CreateTables(Database &db);

QString PadID(const QString &prefix, QString number);
// Next free identifier of a table, or the empty text when the query fails.
QString NextID(Database &db, const QString &prefix, const QString &table, const QString &column);
// True when the column exists afterwards; database errors are passed on.
bool AddMissingColumn(Database &db, const QString &table, const QString &column, const QString &type);
