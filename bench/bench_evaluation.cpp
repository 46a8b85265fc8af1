// Evaluation view benchmark: a generated book with 1,000 categories and 200,000 bookings over 30
// years. Drawing "Gesamtauswertung", a category pie and the yearly history (the view's selection
// handling plus rendering the chart into a 1000 x 700 image) is each given as a ratio to the bare
// SQLite work the evaluation needs (its statements prepared and stepped with the C API). Then two
// stray bookings dated 0001 and 9999 join the book, and the history is drawn again: once with its
// queries, once only painted again (as on every repaint of the window).

#include "BenchSupport.h"
#include "KSW_Chart.h"
#include "KSWTreeView.h"
#include "Unit_Auswertung_Daten.h"
#include "Unit_Func.h"
#include "Unit_Frame_Auswertung.h"
#include "Unit_Kategorie_Summen.h"
#include "Unit_SQL_Utils.h"
#include "Unit_Var.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
QTextStream out(stdout);

// Builds the same book on every run from seed 4711 inside one transaction: for each of the four
// kinds, 50 main categories with four subcategories each, so 4 × 50 × 5 = 1,000 categories, then
// 200,000 bookings.
void Generate(Database &db)
{
  Transaction t(db);
  QRandomGenerator rng(4711);
  // Each category is kept with its kind, so a booking drawn from this list gets the Buchungsart of
  // its category.
  QList<QPair<QString, int>> categories;
  int id = 0;
  for (int art = 1; art <= 4; ++art) {
    for (int m = 0; m < 50; ++m) {
      // One counter numbers main categories and subcategories alike: kind 1 takes KT1 to KT250,
      // and its first main category KT1 has the subcategories KT2 to KT5.
      const QString main = PadID(QStringLiteral("KT"), QString::number(++id));
      db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,?,?,?)"),
              {main, QStringLiteral(""), art, QStringLiteral("Haupt %1").arg(id)});
      categories.append({main, art});
      for (int s = 0; s < 4; ++s) {
        const QString sub = PadID(QStringLiteral("KT"), QString::number(++id));
        db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,?,?,?)"),
                {sub, main, art, QStringLiteral("Unter %1").arg(id)});
        categories.append({sub, art});
      }
    }
  }
  // Dates run over 30 × 365 = 10,950 days from thirty years before today, a few days short of
  // thirty calendar years because of leap days.
  const QDate start = Today().addYears(-30);
  for (int i = 1; i <= 200000; ++i) {
    const auto &k = categories.at(int(rng.bounded(categories.size())));
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,?,?)"),
            {PadID(QStringLiteral("BU"), QString::number(i)), k.first, DateToStored(start.addDays(rng.bounded(30 * 365))),
             k.second, QStringLiteral("Buchung %1").arg(i), QStringLiteral(""),
             QString::number(rng.bounded(200000) / 100.0, 'f', 2)});
  }
  t.Commit();
}

}  // namespace

int main(int argc, char **argv)
{
  // With no display and no chosen platform, the offscreen platform lets the widgets exist and draw
  // without a screen.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ApplyFormatSettings();
  // Any message the views would show ends the run at once, so no dialog can wait for an answer
  // inside a timing; the return only satisfies the handler's type.
  SetMsgHandler([](const TMsgRequest &r) {
    qFatal("unexpected message: %s", qPrintable(r.Text));
    return mbOK;
  });
  QTemporaryDir dir;
  TProgramValues values;
  // The settings file lives in the temporary directory, which is removed when the run ends.
  values.SettingsFile = dir.filePath(QStringLiteral("Tallivo.ini"));
  Database db;
  db.Connect(dir.filePath(QStringLiteral("gross.kxb")));
  CreateTables(db);
  Generate(db);

  TFrame_Auswertung frame(nullptr, values);
  frame.Load(db);
  const int rounds = 5;
  // draw(mode) gives a timed step: it selects the mode's entry, runs the change handler, then
  // renders the chart into a 1000 × 700 image, aborting on a null image; selection handling and
  // painting are measured together.
  auto draw = [&frame](int mode) {
    return [&frame, mode]() {
      frame.TreeView_Charts->setCurrentIndex(frame.ModeIndex(mode));
      frame.TreeView_ChartsChange();
      const QImage image = frame.Chart_Auswertung->ToImage(QSize(1000, 700));
      if (image.isNull())
        qFatal("no image");
    };
  };
  // The statement for the totals, stepped without parameters and without reading any column.
  auto bareTotals = [&db]() { Step(db, ArtSummenAnweisung(1, {}).Text); };
  auto barePie = [&db]() { Step(db, KategorieSummenAnweisung(kaAusgaben, {}).Text); };
  // The bare work for the history: one statement for the first and last year, then yearly sums for
  // booking codes 1 and 2.
  auto bareHistory = [&db]() {
    Step(db, QStringLiteral("SELECT MIN(strftime('%Y',Datum)) AS StartJahr,MAX(strftime('%Y',Datum)) AS EndJahr FROM tab_buchungen"));
    for (int code : {1, 2})
      Step(db, QStringLiteral("SELECT strftime('%Y',Datum) AS Jahr,SUM(Betrag) FROM tab_buchungen WHERE (Buchungsart=?) GROUP BY Jahr"),
           {code});
  };
  bareTotals();  // warm the page cache for both sides
  const double totalsMs = TimeMs(draw(1), rounds);
  const double bareTotalsMs = TimeMs(bareTotals, rounds);
  const double pieMs = TimeMs(draw(7), rounds);
  const double barePieMs = TimeMs(barePie, rounds);
  // This is read right after the pie is drawn and before draw(8) puts the history on the chart.
  const int slices = frame.Series1->Count();
  const double historyMs = TimeMs(draw(8), rounds);
  const double bareHistoryMs = TimeMs(bareHistory, rounds);
  out << QStringLiteral("category pie: %1 slices; history: %2 points per line")
           .arg(slices)
           .arg(frame.Series2->Count())
      << Qt::endl;
  PrintRatio(out, QStringLiteral("drawing \"Gesamtauswertung\" (200,000 bookings)"), totalsMs, bareTotalsMs, 3.0);
  PrintRatio(out, QStringLiteral("drawing \"Ausgaben nach Kategorien\" (250 categories)"), pieMs, barePieMs, 3.0);
  PrintRatio(out, QStringLiteral("drawing the history \"Aktiva - Passiva\" (30 years)"), historyMs, bareHistoryMs, 3.0);
  // Only renders the chart again, without selecting the mode; this is the 30-year baseline for the
  // repaint ratio printed below.
  const double repaintMs = TimeMs([&frame] { frame.Chart_Auswertung->ToImage(QSize(1000, 700)); }, rounds);

  // Two bookings in the first main category, with Buchungsart 1 and dated 0001 and 9999, stretch
  // the year range from about 30 years to 9,999.
  const QString kategorie = PadID(QStringLiteral("KT"), QStringLiteral("1"));
  // Their IDs continue at BU200001, after the generated BU1 to BU200000.
  int id = 200000;
  for (const QString &datum : {QStringLiteral("0001-06-30"), QStringLiteral("9999-06-30")})
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,?,?)"),
            {PadID(QStringLiteral("BU"), QString::number(++id)), kategorie, datum, 1, QStringLiteral("Irrläufer"),
             QStringLiteral(""), QStringLiteral("10.00")});
  // The history is drawn with its queries again, now over the wide year range, and then only
  // painted again.
  const double strayMs = TimeMs(draw(8), rounds);
  const double bareStrayMs = TimeMs(bareHistory, rounds);
  const double strayRepaintMs = TimeMs([&frame] { frame.Chart_Auswertung->ToImage(QSize(1000, 700)); }, rounds);
  out << QStringLiteral("history with stray years 0001 and 9999: %1 points per line").arg(frame.Series2->Count()) << Qt::endl;
  PrintRatio(out, QStringLiteral("drawing the history with stray years 0001 and 9999"), strayMs, bareStrayMs, 3.0);
  // Compares painting alone with and without the stray years, against a target of 1.5.
  out << QStringLiteral("painting the history again: 30 years %1 ms, with stray years %2 ms, ratio %3 (target <= 1.5)")
           .arg(repaintMs, 0, 'f', 1)
           .arg(strayRepaintMs, 0, 'f', 1)
           .arg(strayRepaintMs / repaintMs, 0, 'f', 2)
      << Qt::endl;
  return 0;
}
