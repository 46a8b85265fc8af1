#include "Unit_SQL_Utils.h"

#include "Unit_Database.h"

#include <limits>
#include <sqlite3.h>

const QStringList &CreationStatements()
{
  static const QStringList statements = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS tab_kategorien (Kategorie_ID VARCHAR(8) PRIMARY KEY,Unterkat_ID VARCHAR(8),Art TINYINT,Bezeichnung VARCHAR(50),Beschreibung VARCHAR(255))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS tab_buchungen (Buchungs_ID VARCHAR(8) PRIMARY KEY,Kategorie_ID VARCHAR(8),Nummer VARCHAR(10),Datum VARCHAR(10),Buchungsart TINYINT,Buchungstext VARCHAR(50),Beleg VARCHAR(30),Betrag VARCHAR(10),Steuer VARCHAR(5))"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS tab_listen (Liste_ID VARCHAR(8) PRIMARY KEY,Art TINYINT,Namen TEXT)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS tab_dokumente (Dokument_ID VARCHAR(8) PRIMARY KEY,Kategorie_ID VARCHAR(8),Bezeichnung VARCHAR(50),Datei VARCHAR(255),Dokument BLOB)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS tab_bilder (Bild_ID VARCHAR(8) PRIMARY KEY,Kategorie_ID VARCHAR(8),Beschreibung VARCHAR(100),Bild BLOB)"),
    QStringLiteral("CREATE TABLE IF NOT EXISTS tab_login (Login_ID VARCHAR(8) PRIMARY KEY,Passwort VARCHAR(20),Aktiv TINYINT)"),
  };
  return statements;
}

void CreateTables(Database &db)
{
  for (const QString &sql : CreationStatements())
    db.Exec(sql);
  // A category's total reads its bookings by Kategorie_ID, the booking list sorts them by Datum; without
  // these indexes every selection scans and every list load sorts all bookings. They only speed reading
  // up, so a file that cannot take them (read-only) opens all the same.
  for (const QString &sql : {QStringLiteral("CREATE INDEX IF NOT EXISTS ix_buchungen_kategorie ON tab_buchungen (Kategorie_ID)"),
                             QStringLiteral("CREATE INDEX IF NOT EXISTS ix_buchungen_datum ON tab_buchungen (Datum)")}) {
    try {
      db.Exec(sql);
    } catch (const DatabaseError &) {
    }
  }
  // The import rules came later. An older Tallivo opens a book with them all the same (it never looks
  // at tables it does not know); a read-only older book opens without them, everything else fails.
  try {
    db.Exec(ImportRegelnStatement());
  } catch (const DatabaseError &e) {
    if ((e.Code() & 0xFF) != SQLITE_READONLY)
      throw;
  }
}

const QString &ImportRegelnStatement()
{
  static const QString statement = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS tab_importregeln (Regel_ID VARCHAR(8) PRIMARY KEY,Text VARCHAR(100),Kategorie_ID VARCHAR(8),Reihenfolge INTEGER)");
  return statement;
}

QString PadID(const QString &prefix, QString number)
{
  while (number.length() < 6)
    number.prepend(QLatin1Char('0'));
  return prefix + number;
}

namespace {
struct TReference {
  QString Table;
  QString Column;
};

// Every column that holds identifiers of the table's kind, its own key first. A category deleted
// while keeping its bookings leaves them pointing at its identifier; a new category must not take it.
QList<TReference> References(const QString &table, const QString &column)
{
  QList<TReference> refs = {{table, column}};
  if (table == QLatin1String("tab_kategorien")) {
    refs.append({QStringLiteral("tab_kategorien"), QStringLiteral("Unterkat_ID")});
    for (const char *t : {"tab_buchungen", "tab_dokumente", "tab_bilder"})
      refs.append({QString::fromLatin1(t), QStringLiteral("Kategorie_ID")});
  }
  return refs;
}
}  // namespace

QString NextID(Database &db, const QString &prefix, const QString &table, const QString &column)
{
  // Table and column names are the program's own constants; only the prefix is a value.
  QStringList parts;
  QVariantList params;
  for (const TReference &r : References(table, column)) {
    parts << QStringLiteral("SELECT MAX(CAST(LTRIM(") + r.Column + QStringLiteral(",?) AS INTEGER)) AS n FROM ")
               + r.Table;
    params << prefix;
  }
  const QString sql = QStringLiteral("SELECT MAX(n) AS ID FROM (") + parts.join(QStringLiteral(" UNION ALL "))
                      + QStringLiteral(")");
  QVariant v;
  try {
    v = db.Value(sql, params);
  } catch (DatabaseError &e) {
    const QString why = DatabaseErrorReason(e.Code(), e.Message());
    e.SetSentence(QStringLiteral("Die neue Kennung (%1) konnte nicht ermittelt werden.").arg(column)
                  + (why.isEmpty() ? QString() : QLatin1Char(' ') + why));
    throw;
  }
  const qint64 highest = v.isNull() ? 0 : v.toLongLong();
  // CAST stops at the largest integer; one more would turn into a real number and clash as a key.
  if (highest >= std::numeric_limits<qint64>::max()) {
    const QString text = QStringLiteral("Es kann keine neue Kennung vergeben werden: %1 ist bereits die höchste "
                                        "mögliche Nummer.")
                           .arg(prefix + QString::number(highest));
    throw DatabaseError(text, sql).SetSentence(text);
  }
  return PadID(prefix, QString::number(qMax<qint64>(highest, 0) + 1));
}

bool AddMissingColumn(Database &db, const QString &table, const QString &column, const QString &type)
{
  const TRows rows = db.Select(QStringLiteral("PRAGMA table_info(") + table + QStringLiteral(")"));
  for (const TRow &row : rows) {
    // table_info: cid, name, type, notnull, dflt_value, pk
    if (row.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
      return true;
  }
  db.Exec(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD Column ") + column
          + QLatin1Char(' ') + type);
  return true;
}
