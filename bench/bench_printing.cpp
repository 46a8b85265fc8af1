// Printing benchmark: a booking list of 10,000 rows (about 250 landscape pages) from a generated
// book, shown in the bookings view. Building the print preview and writing the PDF are each given
// as a ratio to drawing the same texts into a bare QPdfWriter in one loop, measured in the same
// run; and the memory the process holds with the preview open, against the bookings view alone.

#include "BenchSupport.h"
#include "KSW_PageSurface.h"
#include "KSW_PageFonts.h"
#include "KSW_Printers.h"
#include "Unit_Buchungen_Druck.h"
#include "Unit_Frame_Buchungen_Grid.h"
#include "Unit_Buchungen_Liste.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_DLG_Preview.h"
#include "Unit_Database.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Func.h"
#include "Unit_SQL_Utils.h"
#include "Unit_Var.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

namespace {
QTextStream out(stdout);

void Generate(Database &db, int count)
{
  Transaction t(db);
  QRandomGenerator rng(4711);
  for (int art = 1; art <= 4; ++art)
    db.Exec(QStringLiteral("INSERT INTO tab_kategorien (Kategorie_ID,Unterkat_ID,Art,Bezeichnung) VALUES (?,?,?,?)"),
            {PadID(QStringLiteral("KT"), QString::number(art)), QStringLiteral(""), art, QStringLiteral("Kategorie %1").arg(art)});
  const QStringList texts = {"Miete", "Gehalt", "Strom", "Lebensmittel", "Versicherung", "Zinsen", "Tanken", "Urlaub"};
  const QDate start = Today().addYears(-5);
  for (int i = 1; i <= count; ++i) {
    const int art = 1 + int(rng.bounded(4));
    db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,Beleg,Betrag) "
                           "VALUES (?,?,?,?,?,?,?)"),
            {PadID(QStringLiteral("BU"), QString::number(i)), PadID(QStringLiteral("KT"), QString::number(art)),
             DateToStored(start.addDays(rng.bounded(1800))), art,
             texts.at(int(rng.bounded(texts.size()))) + QStringLiteral(" %1").arg(i % 97), QStringLiteral("R-%1").arg(i),
             QString::number(rng.bounded(200000) / 100.0, 'f', 2)});
  }
  t.Commit();
}

// The least a printout of the list must do: every cell text drawn once into a PDF, with the same
// font, as many rows to a page as the layout puts there.
void BarePdf(const TDruckQuelle &grid, int rowsPerPage, const QString &file)
{
  QPdfWriter writer(file);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
  writer.setResolution(1200);
  QPainter p(&writer);
  const double scale = writer.resolution() / 2540.0;
  p.scale(scale, scale);
  TCanvasFont f;
  f.Size = 9;
  p.setFont(PageFont(f));
  const double ascent = PageFontMetrics(f).ascent();
  const int h = qCeil(PageFontMetrics(f).height());
  int y = 1000;
  int onPage = 0;
  for (int row = 1; row <= grid.RowCount() - 2; ++row) {
    if (onPage == rowsPerPage) {
      writer.newPage();
      onPage = 0;
      y = 1000;
    }
    int x = 1000;
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (grid.ColWidth(col) < 0)
        continue;
      p.drawText(QPointF(x, y + ascent), grid.Cell(col, row));
      x += 25 * grid.ColWidth(col);
    }
    y += h;
    ++onPage;
  }
}
}  // namespace

int main(int argc, char **argv)
{
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ApplyFormatSettings();
  SetMsgHandler([](const TMsgRequest &) { return mbNo; });
  // The figures must not depend on the machine's printers: A4 without one.
  SetPrinterListHandler([]() { return TPrinterList(); });
  QTemporaryDir dir;
  TProgramValues values;
  values.SettingsFile = dir.filePath(QStringLiteral("Tallivo.ini"));
  values.BuchungenEinstellungen.Ansicht = 0;  // all bookings
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

  Database db;
  db.Connect(dir.filePath(QStringLiteral("liste.kxb")));
  CreateTables(db);
  Generate(db, 10000);

  TImportVerlauf importVerlauf;
  auto *frame = new TFrame_Buchungen(nullptr, values, importVerlauf);
  frame->resize(1300, 800);
  frame->show();
  frame->Load(db);
  QApplication::processEvents();
  const TBuchungenGridQuelle grid(frame->Model(), frame->Grid());
  auto openPreview = [&]() {
    auto *dlg = new TDLG_Preview(nullptr, values, &grid, frame->BuchungsartIndex(), frame->Summe(kaAktiva),
                                 frame->Summe(kaPassiva), frame->Summe(kaEinnahmen), frame->Summe(kaAusgaben));
    dlg->show();
    QApplication::processEvents();
    return dlg;
  };
  // The view alone first; the preview's fonts and caches count as its memory.
  const long rssView = RssKb();

  TDLG_Preview *dlg = nullptr;
  const double previewMs = TimeMs(
    [&]() {
      delete dlg;
      dlg = openPreview();
    },
    rounds);
  const long rssPreview = RssKb();
  const int pages = dlg->Surface->Pages();

  // Rows per page of the layout's later pages, for the bare loop.
  TCanvasFont f;
  f.Size = 9;
  const int h = qCeil(PageFontMetrics(f).height());
  const int rowsPerPage = (21000 - 2000 - (1000 + 2 * h + 80)) / h + 1;

  const QString barePath = dir.filePath(QStringLiteral("bare.pdf"));
  const QString pdfPath = dir.filePath(QStringLiteral("Buchungen.pdf"));
  BarePdf(grid, rowsPerPage, barePath);  // warm
  const double bareMs = TimeMs([&]() { BarePdf(grid, rowsPerPage, barePath); }, rounds);
  const double pdfMs = TimeMs([&]() { dlg->Surface->SaveAsPdf(pdfPath); }, rounds);

  out << QStringLiteral("%1 booking rows on %2 pages; bare QPdfWriter loop %3 ms")
           .arg(grid.RowCount() - 2).arg(pages).arg(bareMs, 0, 'f', 0)
      << Qt::endl;
  out << QStringLiteral("building the preview: %1 ms, ratio %2 (target <= 3.0)")
           .arg(previewMs, 0, 'f', 0).arg(previewMs / bareMs, 0, 'f', 2)
      << Qt::endl;
  out << QStringLiteral("writing the PDF: %1 ms, ratio %2 (target <= 2.0); %3 KB against %4 KB bare")
           .arg(pdfMs, 0, 'f', 0).arg(pdfMs / bareMs, 0, 'f', 2)
           .arg(QFile(pdfPath).size() / 1024).arg(QFile(barePath).size() / 1024)
      << Qt::endl;
  out << QStringLiteral("memory with the preview open: %1 MB more than the bookings view alone (target <= 80 MB)")
           .arg((rssPreview - rssView) / 1024.0, 0, 'f', 1)
      << Qt::endl;
  delete dlg;
  delete frame;
  return 0;
}
