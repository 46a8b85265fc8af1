// Bookings view benchmark: a generated book with 100,000 bookings over 10 years and 500 categories.
// Each figure is a ratio to the bare SQLite work the step needs (preparing the same statements,
// binding their values and stepping through their rows with the C API), measured in the same run.
// Also the memory the process holds with the list open, against the same process with an empty book.

#include "BenchSupport.h"
#include "Unit_Buchungen_Editor.h"
#include "Unit_Buchungen_Liste.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_Buchungen_Summen.h"
#include "Unit_Database.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Buchungen_Ansicht.h"
#include "Unit_Func.h"
#include "Unit_SQL_Utils.h"
#include "Unit_Var.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

#include "KSWDsgLabeledEdit.h"

namespace {
QTextStream out(stdout);

// Lets the event loop run for a while, as a person's typing does between keys.
void RunEvents(int ms)
{
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void StepKategorien(Database &db)
{
  for (int art = 1; art <= 4; ++art) {
    Step(db, QStringLiteral("SELECT * FROM tab_kategorien WHERE Art=%1 ORDER BY Bezeichnung ASC").arg(art), {});
    Step(db, QStringLiteral("SELECT * FROM tab_kategorien WHERE Art=%1 ORDER BY Bezeichnung DESC").arg(art), {});
  }
}

void Generate(Database &db)
{
  Transaction t(db);
  QRandomGenerator rng(4711);
  QStringList ids[5];
  for (int i = 1; i <= 500; ++i) {
    const int art = 1 + (i % 4);
    const bool sub = i > 100 && !ids[art].isEmpty();
    const QString id = PadID(QStringLiteral("KT"), QString::number(i));
    db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,?,?,?)"),
            {id, sub ? ids[art].at(int(rng.bounded(qsizetype(std::min<qsizetype>(25, ids[art].size()))))) : QStringLiteral(""),
             art, QStringLiteral("Kategorie %1").arg(i)});
    ids[art] << id;
  }
  const QStringList texts = {"Miete", "Gehalt", "Strom", "Lebensmittel", "Versicherung", "Zinsen", "Tanken", "Urlaub"};
  const QDate start = Today().addYears(-10);
  for (int i = 1; i <= 100000; ++i) {
    const int art = 1 + int(rng.bounded(4));
    const QDate d = start.addDays(rng.bounded(3650));
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,?,?)"),
            {PadID(QStringLiteral("BU"), QString::number(i)), ids[art].at(int(rng.bounded(ids[art].size()))),
             DateToStored(d), art, texts.at(int(rng.bounded(texts.size()))) + QStringLiteral(" %1").arg(i % 97),
             QStringLiteral("R-%1").arg(i), QString::number(rng.bounded(200000) / 100.0, 'f', 2)});
  }
  t.Commit();
}
}  // namespace

int main(int argc, char **argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ApplyFormatSettings();
  SetMsgHandler([](const TMsgRequest &) { return mbNo; });
  QTemporaryDir dir;
  TProgramValues values;
  values.SettingsFile = dir.filePath(QStringLiteral("Tallivo.ini"));
  values.BuchungenEinstellungen.Ansicht = 0;  // all bookings: the whole list

  TImportVerlauf importVerlauf;
  auto openView = [&values, &importVerlauf](Database &db) {
    auto *frame = new TFrame_Buchungen(nullptr, values, importVerlauf);
    frame->resize(1300, 800);
    frame->show();
    frame->Load(db);
    QApplication::processEvents();
    return frame;
  };

  // Memory: the view on an empty book first, then the same process with the big book.
  Database empty;
  empty.Connect(dir.filePath(QStringLiteral("leer.kxb")));
  CreateTables(empty);
  delete openView(empty);
  TFrame_Buchungen *emptyFrame = openView(empty);
  const long rssEmpty = RssKb();
  delete emptyFrame;

  Database db;
  db.Connect(dir.filePath(QStringLiteral("gross.kxb")));
  CreateTables(db);
  QElapsedTimer gen;
  gen.start();
  Generate(db);
  out << QStringLiteral("generated 100,000 bookings and 500 categories in %1 s").arg(gen.elapsed() / 1000.0, 0, 'f', 1)
      << Qt::endl;

  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  const TBuchungsFilter all = FilterAusEinstellungen(values.BuchungenEinstellungen);
  auto bareOpen = [&db, &all]() {
    StepKategorien(db);
    const TSqlAnweisung list = BuchungenAnweisung(all, Today());
    Step(db, list.Text, list.Params);
    const TSqlAnweisung sums = SummenAnweisung(all, Today());
    Step(db, sums.Text, sums.Params);
  };
  TFrame_Buchungen *frame = nullptr;
  bareOpen();  // warm the page cache for both sides
  const double bareOpenMs = TimeMs(bareOpen, rounds);
  const double openMs = TimeMs(
    [&]() {
      delete frame;
      frame = openView(db);
    },
    rounds);
  const long rssFull = RssKb();

  // One keystroke in the search field, once typing pauses, reloads list and totals; the bare side
  // is the list statement alone, the one statement that returns the same rows.
  TBuchungsFilter search = all;
  search.Suche = QStringLiteral("e");
  auto bareList = [&db](const TBuchungsFilter &f) {
    const TSqlAnweisung list = BuchungenAnweisung(f, Today());
    return Step(db, list.Text, list.Params);
  };
  // A keystroke that starts a search and one that empties the field again, each reloading.
  const double bareKeyMs = TimeMs(
    [&]() {
      bareList(search);
      bareList(all);
    },
    rounds) / 2;
  TBuchungenAnsicht *ansicht = frame->Panel_Ansicht;
  QLineEdit *edit = ansicht->Edit_Suche;
  const double keyMs = TimeMs(
    [&]() {
      edit->setText(QStringLiteral("e"));
      ansicht->SucheAnwenden();  // the end of the pause
      edit->clear();
      ansicht->SucheAnwenden();
    },
    rounds) / 2;

  // Typing "miete" at ten keys per second: reloads counted, the rows for "miete" shown at the end.
  int reloads = 0;
  QObject::connect(ansicht, &TBuchungenAnsicht::FilterGeaendert, ansicht, [&reloads]() { ++reloads; });
  edit->setFocus();
  for (const QChar c : QStringLiteral("miete")) {
    edit->insert(QString(c));
    RunEvents(100);
  }
  RunEvents(TBuchungenAnsicht::SuchPauseMs + 200);
  TBuchungsFilter miete = all;
  miete.Suche = QStringLiteral("miete");
  const int mieteRows = bareList(miete);
  const int shownRows = frame->Model()->BuchungCount();

  // Saving one new booking: NextID and the insert, through the editor's routine.
  TBuchungEingabe e{DateToDisplay(Today()), kaAusgaben, QStringLiteral("Gehalt"), QStringLiteral("KT000002"), QString(),
                    QStringLiteral("1500,00")};
  const double saveMs = TimeMs(
    [&]() {
      QString id;
      SpeichereBuchungDB(db, id, e);
    },
    rounds * 4);
  int next = 200000;
  const double bareSaveMs = TimeMs(
    [&]() {
      Step(db, QStringLiteral("SELECT MAX(CAST(LTRIM(Buchungs_ID,?) AS INTEGER)) + 1 ID FROM tab_buchungen"), {"BU"});
      Step(db,
           QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                          "VALUES (?,?,?,4,?,?,?)"),
           {PadID("BU", QString::number(++next)), "KT000002", DateToStored(Today()), "Gehalt", "", "1500.00"});
    },
    rounds * 4);
  delete frame;

  PrintRatio(out, QStringLiteral("opening the view (lists, 100,000 rows, totals)"), openMs, bareOpenMs, 3.0);
  PrintRatio(out, QStringLiteral("one keystroke in the search field (list and totals, against the list statement alone)"), keyMs,
       bareKeyMs, 2.0);
  out << QStringLiteral("typing \"miete\" at 10 keys per second: %1 reloads (target <= 2), %2 rows shown, %3 expected")
           .arg(reloads)
           .arg(shownRows)
           .arg(mieteRows)
      << Qt::endl;
  PrintRatio(out, QStringLiteral("saving one new booking (NextID and insert)"), saveMs, bareSaveMs, 2.0);
  out << QStringLiteral("memory with the list open: %1 MB more than with an empty book (target <= 60 MB)")
           .arg((rssFull - rssEmpty) / 1024.0, 0, 'f', 1)
      << Qt::endl;
  return 0;
}
