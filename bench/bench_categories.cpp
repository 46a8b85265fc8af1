// Categories view benchmark: a generated asset book with 5,000 categories (a quarter of them
// subcategories) and 200,000 bookings. Two timings, each as a ratio to the raw SQLite reads the
// step needs, on the same connection, alternately in one run:
//   tab switch  - rebuilding the tree of one kind (SetKategorieArt)
//   details     - selecting a main category (name, total over its bookings and its subcategories'
//                 bookings, description, pictures and documents)
// The generated book is then opened the way the program opens a book, so the view works on the
// tables and indexes the program sees.

#include "BenchSupport.h"
#include "KSWTreeView.h"
#include "Unit_AssetBook.h"
#include "Unit_Database.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Kategorien_Baum.h"
#include "Unit_SQL_Utils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <sqlite3.h>

namespace {
constexpr int Categories = 5000;
constexpr int Bookings = 200000;
constexpr int TabRounds = 40;
constexpr int DetailRounds = 12;

QString Id(const char *prefix, int n)
{
  return PadID(QString::fromLatin1(prefix), QString::number(n));
}

// Main categories KT1..KT3750, subcategories KT3751..KT5000 under main categories of their kind.
void FillBook(Database &db)
{
  QRandomGenerator rng(4711);
  const int mains = Categories * 3 / 4;
  Transaction t(db);
  QSqlQuery k(db.Handle());
  k.prepare(QStringLiteral("INSERT INTO tab_kategorien VALUES (?,?,?,?,?)"));
  for (int i = 1; i <= Categories; ++i) {
    const bool main = i <= mains;
    const int parent = main ? 0 : 1 + int(rng.bounded(mains));
    const int art = main ? 1 + (i % 4) : 1 + (parent % 4);
    k.addBindValue(Id("KT", i));
    k.addBindValue(main ? QString(QLatin1String("")) : Id("KT", parent));
    k.addBindValue(art);
    k.addBindValue(QStringLiteral("Kategorie %1").arg(rng.bounded(100000)));
    k.addBindValue(QStringLiteral("Beschreibung der Kategorie %1").arg(i));
    if (!k.exec())
      qFatal("category insert failed");
  }
  QSqlQuery b(db.Handle());
  b.prepare(QStringLiteral("INSERT INTO tab_buchungen VALUES (?,?,?,?,?,?,?,?,?)"));
  for (int i = 1; i <= Bookings; ++i) {
    b.addBindValue(Id("BU", i));
    b.addBindValue(Id("KT", 1 + int(rng.bounded(Categories))));
    b.addBindValue(QString::number(i));
    b.addBindValue(QStringLiteral("20%1-%2-15").arg(10 + int(rng.bounded(15))).arg(1 + int(rng.bounded(12)), 2, 10, QLatin1Char('0')));
    b.addBindValue(1);
    b.addBindValue(QStringLiteral("Buchung"));
    b.addBindValue(QString(QLatin1String("")));
    b.addBindValue(QString::number(rng.bounded(100000) / 100.0, 'f', 2));
    b.addBindValue(QString(QLatin1String("")));
    if (!b.exec())
      qFatal("booking insert failed");
  }
  t.Commit();
}

// Steps through every row of a statement, reading each column as text, as a plain SQLite program does.
void RawRead(sqlite3 *h, const char *sql, const QList<QByteArray> &params)
{
  sqlite3_stmt *st = nullptr;
  if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
    qFatal("raw prepare failed: %s", sqlite3_errmsg(h));
  for (int i = 0; i < params.size(); ++i)
    sqlite3_bind_text(st, i + 1, params.at(i).constData(), int(params.at(i).size()), SQLITE_TRANSIENT);
  const int columns = sqlite3_column_count(st);
  volatile int sink = 0;
  while (sqlite3_step(st) == SQLITE_ROW)
    for (int c = 0; c < columns; ++c)
      sink = sink + sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) ? 1 : 0);
  sqlite3_finalize(st);
}

void RawTree(sqlite3 *h, int art)
{
  const QByteArray sql = "SELECT * FROM tab_kategorien WHERE Art=" + QByteArray::number(art) + " ORDER BY Bezeichnung ASC";
  RawRead(h, sql.constData(), {});
}

void RawDetails(sqlite3 *h, const QByteArray &id)
{
  RawRead(h,
          "SELECT DISTINCT\r\nk.Kategorie_ID\r\n,(SELECT SUM(Betrag) FROM tab_buchungen b\r\n"
          " WHERE (b.Kategorie_ID=k.Kategorie_ID)) AS Betrag\r\nFROM tab_kategorien k\r\n"
          "LEFT JOIN tab_buchungen USING(Kategorie_ID)\r\nWHERE ((k.Kategorie_ID=?)\r\nOR (k.Unterkat_ID=?))\r\n"
          "AND (Betrag IS NOT NULL)",
          {id, id});
  RawRead(h, "SELECT * FROM tab_kategorien WHERE Kategorie_ID=?", {id});
  RawRead(h, "SELECT Bild_ID, Beschreibung, Bild FROM tab_bilder WHERE Kategorie_ID=?", {id});
  RawRead(h, "SELECT Dokument_ID, Bezeichnung, Datei FROM tab_dokumente WHERE Kategorie_ID=?", {id});
}

double Ms(const QElapsedTimer &t)
{
  return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream out(stdout);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bench.kxb"));
  {
    Database generated;
    generated.Connect(path);
    for (const QString &sql : CreationStatements())
      generated.Exec(sql);
    QElapsedTimer fill;
    fill.start();
    FillBook(generated);
    out << "book: " << Categories << " categories, " << Bookings << " bookings, generated in "
        << qRound(Ms(fill)) << " ms" << Qt::endl;
  }
  Database db;
  const TOpenOutcome opened = OpenAssetBookFile(db, path, {});
  if (opened.Result != TOpenResult::Opened)
    qFatal("open failed: %s", qPrintable(opened.ErrorText));
  sqlite3 *h = db.NativeHandle();

  const TProgramValues values;
  TFrame_Kategorien frame(nullptr, values);
  frame.resize(1200, 800);
  frame.show();
  QApplication::processEvents();
  frame.Load(db);

  // Warm both paths once (page cache, automatic indexes, first tree).
  frame.SetKategorieArt(kaPassiva);
  RawTree(h, 2);

  const TKategorieArt kinds[] = {kaAktiva, kaPassiva, kaEinnahmen, kaAusgaben};
  QList<double> tabView, tabRaw;
  for (int r = 0; r < TabRounds; ++r) {
    const TKategorieArt art = kinds[r % 4];
    QElapsedTimer t;
    t.start();
    RawTree(h, int(art) + 1);
    tabRaw << Ms(t);
    t.restart();
    frame.SetKategorieArt(art);
    tabView << Ms(t);
  }
  out << QStringLiteral("tab switch: view %1 ms, one raw read %2 ms, ratio %3 (target at most 2.0)")
           .arg(Median(tabView), 0, 'f', 2).arg(Median(tabRaw), 0, 'f', 2)
           .arg(Median(tabView) / Median(tabRaw), 0, 'f', 2)
      << Qt::endl;
  // The view reads the rows once and makes both passes over them; a tree built as two passes
  // over the statement opens it twice.
  out << QStringLiteral("            as a ratio to two raw reads (one per pass): %1")
           .arg(Median(tabView) / (2 * Median(tabRaw)), 0, 'f', 2)
      << Qt::endl;

  {
    QList<double> view, raw;
    for (int r = 0; r < DetailRounds; ++r) {
      const TKategorieArt art = kinds[r % 4];
      frame.SetKategorieArt(art);
      // A main category of the shown kind, a different one each round.
      TKSWTreeView *tree = frame.Panel_Kategorien->TreeView_Kategorien;
      tree->setCurrentIndex(tree->model()->index((r * 37) % tree->model()->rowCount(), 0));
      const QString id = frame.GetAktuelleKategorieID();
      frame.SetKategorieArt(art);
      QElapsedTimer t;
      t.start();
      RawDetails(h, id.toUtf8());
      raw << Ms(t);
      t.restart();
      frame.WaehleKategorie(id);
      view << Ms(t);
      if (frame.GetAktuelleKategorieID() != id)
        qFatal("selection failed");
    }
    out << QStringLiteral("details: view %1 ms, raw reads %2 ms, ratio %3 (target at most 2.0)")
             .arg(Median(view), 0, 'f', 2).arg(Median(raw), 0, 'f', 2)
             .arg(Median(view) / Median(raw), 0, 'f', 2)
        << Qt::endl;
  }
  return 0;
}
