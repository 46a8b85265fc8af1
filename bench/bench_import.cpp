// Bank statement import on a book of 100,000 bookings: (a) reading and checking 10,000 CSV rows
// (duplicates and category proposals) against the bare work of splitting the file and stepping the
// duplicate statement for each date; (b) writing 10,000 rows against bare SQLite inserting the same
// rows in one transaction.

#include "BenchSupport.h"
#include "Unit_Func_Format.h"
#include "Unit_Import_Daten.h"
#include "Unit_Import_Pruefung.h"
#include "Unit_Import_Schreiben.h"
#include "Unit_SQL_Utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

namespace {
// Each text is a payee and a purpose joined by ", ". The CSV splits it into two columns; the book
// stores it whole, with a number appended.
const QStringList texte = {"REWE Markt GmbH, Einkauf", "Stadtwerke, Strom Abschlag", "Vermieter AG, Miete",
                           "Muster GmbH, Gehalt", "Tankstelle Nord, Tanken", "Versicherung AG, Beitrag",
                           "Bäckerei Schmidt, Brötchen", "Telekom, Rechnung"};

// 99,500 bookings over ten years, and 500 that are rows of the statement (the duplicates).
void Erzeuge(Database &db, const QDate &start, const QList<TImportZeile> &kopien)
{
  // Seed 7 builds the same book on every run, all inside one transaction that is committed at the
  // end.
  QRandomGenerator rng(7);
  Transaction t(db);
  // Sixty categories of kind 1 + i % 4, so KT2 is of kind 3 and KT3 of kind 4; the copies and the
  // import writing use these two.
  for (int i = 1; i <= 60; ++i)
    db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,'',?,?)"),
            {PadID(QStringLiteral("KT"), QString::number(i)), 1 + (i % 4), QStringLiteral("Kategorie %1").arg(i)});
  // The random bookings come first, numbered from BU1 and dated over the 3,650 days from start.
  for (int i = 1; i <= 100000 - kopien.size(); ++i) {
    // Only booking codes 3 and 4 are used. With k from 0 to 14 the category number is 4k + code -
    // 1: for k = 5 and code 4 that is 23, and 23 % 4 = 3 gives kind 4, matching the booking.
    const int art = 3 + int(rng.bounded(2));
    const int kat = int(rng.bounded(15)) * 4 + art - 1;  // category i is of kind 1 + i % 4
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,'',?)"),
            {PadID(QStringLiteral("BU"), QString::number(i)), PadID(QStringLiteral("KT"), QString::number(kat)),
             DateToStored(start.addDays(rng.bounded(3650))), art,
             texte.at(int(rng.bounded(texte.size()))) + QStringLiteral(" %1").arg(i % 97),
             QString::number(rng.bounded(200000) / 100.0, 'f', 2)});
  }
  // The copies continue the numbering, so 500 copies become BU99501 to BU100000.
  int n = int(100000 - kopien.size());
  for (const TImportZeile &z : kopien) {
    // The sign picks the code: zero or positive gives 3 and KT2, negative gives 4 and KT3. The
    // amount is stored without its sign, and date and text come straight from the read row.
    const int art = z.Cent >= 0 ? 3 : 4;
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,'',?)"),
            {PadID(QStringLiteral("BU"), QString::number(++n)), PadID(QStringLiteral("KT"), QString::number(art - 1)),
             DateToStored(z.Datum), art, z.Text, BetragGespeichertAus(std::abs(z.Cent))});
  }
  t.Commit();
}

// Builds a header and 10,000 rows, each dated 3,285 to 3,649 days after start (the last year the
// book covers), with a random amount below 2,000.00 of either sign.
QByteArray Csv(const QDate &start)
{
  QRandomGenerator rng(11);
  QByteArray csv("Buchung;Valuta;Auftraggeber/Empfänger;Buchungstext;Verwendungszweck;Saldo;Währung;Betrag;Währung\n");
  for (int i = 0; i < 10000; ++i) {
    const QByteArray datum = start.addDays(3285 + rng.bounded(365)).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    const QString text = texte.at(int(rng.bounded(texte.size())));
    const qint64 cent = qint64(rng.bounded(200000)) * (rng.bounded(2) ? 1 : -1);
    csv += datum + ';' + datum + ';' + text.section(QStringLiteral(", "), 0, 0).toUtf8() + ";Lastschrift;"
           + text.section(QStringLiteral(", "), 1).toUtf8() + ' ' + QByteArray::number(i % 97) + ";1.000,00;EUR;"
           + BetragAnzeige(cent).toUtf8() + ";EUR\n";
  }
  return csv;
}
}  // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTemporaryDir dir;
  Database db;
  db.Connect(dir.filePath(QStringLiteral("gross.kxb")));
  CreateTables(db);
  // A fixed start date keeps the CSV and the book on the same days, whatever today is.
  const QDate start(2016, 1, 1);
  const QString pfad = dir.filePath(QStringLiteral("umsaetze.csv"));
  {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(Csv(start));
  }
  QList<TImportZeile> kopien;
  // The file is read once before the book exists, so every 20th row (500 of the 10,000) goes into
  // the book exactly as the reader produced it.
  const TImportDaten gelesen = LeseImportDateien({pfad});
  for (int i = 0; i < gelesen.Zeilen.size(); i += 20)
    kopien << gelesen.Zeilen.at(i);
  QElapsedTimer gen;
  gen.start();
  Erzeuge(db, start, kopien);
  out << QStringLiteral("generated 100,000 bookings in %1 s").arg(gen.elapsed() / 1000.0, 0, 'f', 1) << Qt::endl;
  // An optional round count from the first argument; anything below 1, or anything that is not a
  // number, gives 1.
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

  // (a) Reading and checking.
  auto bareLesen = [&]() {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    const QByteArray alles = f.readAll();
    // Collects distinct first fields. The header and any other text that is not a dd.MM.yyyy date
    // fail to parse below, so the duplicate statement is stepped once per distinct date.
    QSet<QByteArray> tage;
    int felder = 0;
    for (const QByteArray &zeile : alles.split('\n')) {
      const QList<QByteArray> teile = zeile.split(';');
      felder += int(teile.size());
      // The empty piece after the last line break has one field and adds no date.
      if (teile.size() > 1)
        tage.insert(teile.at(0));
    }
    for (const QByteArray &tag : tage) {
      const QDate d = QDate::fromString(QString::fromLatin1(tag), QStringLiteral("dd.MM.yyyy"));
      if (d.isValid())
        Step(db, ImportDoppeltAnweisung(), {DateToStored(d)});
    }
    return felder;
  };
  TImportDaten daten;
  QList<double> teile[3];
  // Times three parts separately: reading the file, building the checker, and the check itself.
  auto lesen = [&]() {
    QElapsedTimer t;
    t.start();
    daten = LeseImportDateien({pfad});
    teile[0] << t.nsecsElapsed() / 1e6;
    t.restart();
    TImportPruefung p(db);
    teile[1] << t.nsecsElapsed() / 1e6;
    t.restart();
    p.Pruefe(daten);
    teile[2] << t.nsecsElapsed() / 1e6;
  };
  bareLesen();
  // Both sides run once without timing. This call to lesen() still adds a sample to each part, so
  // those medians are taken over rounds + 1 values.
  lesen();
  const double bareLesenMs = TimeMs([&] { bareLesen(); }, rounds);
  const double lesenMs = TimeMs(lesen, rounds);
  // The counts come from the last timed round, whose results daten keeps.
  int doppelt = 0, vorgeschlagen = 0;
  for (const TImportZeile &z : daten.Zeilen) {
    doppelt += z.Status == TZeilenStatus::Doppelt;
    vorgeschlagen += !z.KategorieID.isEmpty();
  }
  out << QStringLiteral("read and checked %1 rows: %2 duplicates, %3 with a proposed category")
           .arg(daten.Zeilen.size())
           .arg(doppelt)
           .arg(vorgeschlagen)
      << Qt::endl;
  PrintRatio(out, QStringLiteral("read and check 10,000 CSV rows"), lesenMs, bareLesenMs, 2.0);
  out << QStringLiteral("  of which reading the file %1 ms, setting up the check (categories, rules) %2 ms, "
                        "the check with its one pass over the book's bookings %3 ms")
           .arg(Median(teile[0]), 0, 'f', 1)
           .arg(Median(teile[1]), 0, 'f', 1)
           .arg(Median(teile[2]), 0, 'f', 1)
      << Qt::endl;

  // (b) Writing: every row checked, with a category of its kind.
  for (TImportZeile &z : daten.Zeilen) {
    // KT000002 and KT000003 are the categories the generated book gives kinds 3 and 4.
    z.Ausgewaehlt = true;
    z.KategorieID = z.Art == kaEinnahmen ? QStringLiteral("KT000002") : QStringLiteral("KT000003");
  }
  // Removes rows above rowid 100,000, the size of the generated book, so each round writes into
  // the same book.
  auto aufraeumen = [&]() { db.Exec(QStringLiteral("DELETE FROM tab_buchungen WHERE rowid>100000")); };
  // The bare side uses one transaction and one prepared statement, reset after each row, with IDs
  // from BU200001 so they never meet the book's BU1 to BU100000.
  auto bareSchreiben = [&]() {
    Transaction t(db);
    sqlite3_stmt *st = nullptr;
    const char *sql = "INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                      "VALUES (?,?,?,?,?,'',?)";
    sqlite3_prepare_v2(db.NativeHandle(), sql, -1, &st, nullptr);
    int n = 200000;
    for (const TImportZeile &z : daten.Zeilen) {
      const QByteArray id = PadID(QStringLiteral("BU"), QString::number(++n)).toUtf8();
      const QByteArray kat = z.KategorieID.toUtf8();
      const QByteArray datum = DateToStored(z.Datum).toUtf8();
      const QByteArray text = z.Text.toUtf8();
      const QByteArray betrag = BetragGespeichertAus(std::abs(z.Cent)).toUtf8();
      sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_STATIC);
      sqlite3_bind_text(st, 2, kat.constData(), int(kat.size()), SQLITE_STATIC);
      sqlite3_bind_text(st, 3, datum.constData(), int(datum.size()), SQLITE_STATIC);
      sqlite3_bind_int(st, 4, KategorieArtToCode(z.Art));
      sqlite3_bind_text(st, 5, text.constData(), int(text.size()), SQLITE_STATIC);
      sqlite3_bind_text(st, 6, betrag.constData(), int(betrag.size()), SQLITE_STATIC);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    t.Commit();
  };
  TImportVerlauf verlauf;
  // Cleans up before each round, outside the timed span, and once more after the last, so both
  // measurements start from 100,000 bookings and the book ends that way.
  auto mess = [&](const std::function<void()> &f) {
    QList<double> zeiten;
    for (int i = 0; i < rounds; ++i) {
      aufraeumen();
      QElapsedTimer t;
      t.start();
      f();
      zeiten << t.nsecsElapsed() / 1e6;
    }
    aufraeumen();
    return Median(zeiten);
  };
  const double bareSchreibenMs = mess(bareSchreiben);
  int geschrieben = 0;
  // geschrieben keeps the count from the last round.
  const double schreibenMs = mess([&] { geschrieben = SchreibeImport(db, daten, verlauf).Geschrieben; });
  out << QStringLiteral("wrote %1 rows").arg(geschrieben) << Qt::endl;
  PrintRatio(out, QStringLiteral("write 10,000 rows"), schreibenMs, bareSchreibenMs, 1.5);
  return 0;
}
