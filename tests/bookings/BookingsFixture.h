#pragma once
// A temporary asset book with the program's tables and a few helpers to fill it.

#include "Unit_Database.h"
#include "Unit_Func_Msg.h"
#include "Unit_SQL_Utils.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

class TTestBook {
public:
  TTestBook()
  {
    db.Connect(dir.filePath(QStringLiteral("test.kxb")));
    CreateTables(db);
  }
  void Kategorie(const QString &id, int art, const QString &name, const QString &main = QString())
  {
    db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,?,?,?)"),
            {id, main.isNull() ? QString(QLatin1String("")) : main, art, name});
  }
  void Buchung(const QString &id, const QString &kat, const QString &datum, int art, const QString &text,
               const QString &betrag, const QString &beleg = QStringLiteral(""))
  {
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,?,?)"),
            {id, kat, datum.isNull() ? QVariant() : QVariant(datum), art, text, beleg, betrag});
  }
  QString Wert(const QString &sql, const QVariantList &params = {}) { return db.Value(sql, params).toString(); }

  QTemporaryDir dir;
  Database db;
};

// Sets the program's clock to a fixed day for the life of the object.
class TFixedClock {
public:
  explicit TFixedClock(const QDate &day) { SetClock([day]() { return QDateTime(day, QTime(12, 0)); }); }
  ~TFixedClock() { SetClock(TClock()); }
};
