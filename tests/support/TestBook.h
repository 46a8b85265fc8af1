#pragma once
// A fresh asset book in a temporary folder, made by the program's own creation statements,
// with short helpers to put rows into it. Shared by the tests of every folder.

#include "Unit_Database.h"
#include "Unit_SQL_Utils.h"

#include <QTemporaryDir>
#include <QVariant>

class TTestBook {
public:
  QTemporaryDir Dir;
  Database Db;

  TTestBook()
  {
    Db.Connect(Dir.filePath(QStringLiteral("test.kxb")));
    CreateTables(Db);
  }
  // A category in the table's column order; a null parent is stored as NULL, "" as the empty text.
  void Kategorie(const QString &id, const QString &parent, int art, const QString &name,
                 const QString &beschreibung = QString())
  {
    Db.Exec(QStringLiteral("INSERT INTO tab_kategorien VALUES (?,?,?,?,?)"),
            {id, parent.isNull() ? QVariant() : QVariant(parent), art, name, beschreibung});
  }
  // A booking with every field, in the table's column order (the number column stays empty).
  void Buchung(const QString &id, const QString &kategorie, const QString &datum, int art, const QString &text,
               const QString &betrag, const QString &beleg = QStringLiteral(""))
  {
    Db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,?,?)"),
            {id, kategorie, datum.isNull() ? QVariant() : QVariant(datum), art, text, beleg, betrag});
  }
  // A booking of kind 1 with only an amount, where the other fields do not matter.
  void BuchungBetrag(const QString &id, const QString &kategorie, const QVariant &betrag,
                     const QString &datum = QStringLiteral("2024-01-15"))
  {
    Db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Betrag) VALUES (?,?,?,1,?)"),
            {id, kategorie, datum, betrag});
  }
  void Bild(const QString &id, const QString &kategorie)
  {
    Db.Exec(QStringLiteral("INSERT INTO tab_bilder VALUES (?,?,'',?)"), {id, kategorie, QByteArray("jpeg")});
  }
  void Dokument(const QString &id, const QString &kategorie, const QString &datei = QStringLiteral("/tmp/x.pdf"),
                const QVariant &bytes = QVariant())
  {
    Db.Exec(QStringLiteral("INSERT INTO tab_dokumente VALUES (?,?,'Dok',?,?)"), {id, kategorie, datei, bytes});
  }
  QString Wert(const QString &sql, const QVariantList &params = {}) { return Db.Value(sql, params).toString(); }
  int Count(const QString &table, const QString &where = QStringLiteral("1"))
  {
    return Db.Value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
  }
  // Every row of the four tables a deletion touches, as one text, to see that nothing changed.
  QString Snapshot()
  {
    QString out;
    for (const char *table : {"tab_kategorien", "tab_buchungen", "tab_bilder", "tab_dokumente"})
      for (const TRow &row : Db.Select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)))) {
        for (const QVariant &v : row)
          out += v.toString() + QLatin1Char('|');
        out += QLatin1Char('\n');
      }
    return out;
  }
};
