/*
 * Runs the bookings view: an editor and a sums chart in a splitter above the bookings grid with
 * its filter panel and toolbar. The constructor builds the widgets, reads the layout from the
 * settings file and the filter from the program values, then starts a 300 ms timer that keeps the
 * toolbar in step with the list. FChangeLocked, which the grid's delegate also reads, keeps the
 * timer idle while the frame is set up or torn down. Load fills the lists, the bookings and the
 * sums in that order, and the destructor writes layout and filter back.
 */
#include "Unit_Frame_Buchungen.h"

#include "KSWMenuDesigner.h"
#include "KSWSnapLine.h"
#include "KSWToolBar.h"
#include "KSWViewToolBar.h"
#include "Unit_Frame_Buchungen_Grid.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_Preview.h"
#include "Unit_Database.h"
#include "Unit_Frame_Buchungen_Ansicht.h"
#include "Unit_Frame_Buchungen_Chart.h"
#include "Unit_Func.h"
#include "Unit_IniFile.h"
#include "VistaGradPanel.h"
#include "VistaViewCaption.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include "KSWDsgLabeledEdit.h"

namespace {
// One settings section holds the chart width (key "Chart") and the column widths (keys
// "Spalte<n>").
const QString section = QStringLiteral("BUCHEN");
}

TFrame_Buchungen::TFrame_Buchungen(QWidget *AOwner, TProgramValues &values, TImportVerlauf &importVerlauf)
    : TViewFrame(AOwner), FValues(values), FImportVerlauf(importVerlauf)
{
  FLastRow = -1;
  // Locked until the end of the constructor, so the grid's delegate reports locked while the frame
  // is half built.
  FChangeLocked = true;
  // The model must exist before BuildLayout, which hands it to the grid.
  FModel = new TBuchungenModel(&FListen, this);
  BuildLayout();
  // Reading the layout before SpaltenSetzen gives FCol5Width and FCol6Width their stored values,
  // which SpaltenSetzen then uses to show or hide the amount columns for the stored filter.
  LayoutLesen();
  Panel_Ansicht->SetFilter(FilterAusEinstellungen(FValues.BuchungenEinstellungen));
  Editor->FChangeDaten = false;
  SpaltenSetzen(Panel_Ansicht->Filter().Buchungsart);
  // The sums read "0,00" until UpdateAuswertung computes them when a book is loaded.
  for (QString &s : FBuchungsSumme)
    s = QStringLiteral("0,00");
  Panel_Chart->Leeren();
  FChangeLocked = false;
  connect(&Timer1, &QTimer::timeout, this, &TFrame_Buchungen::Timer1Timer);
  Timer1.start(300);
  // The print command goes through this signal: TB_Buchen_PrintClick only checks for rows, and the
  // preview opens from here.
  connect(this, &TFrame_Buchungen::DruckenAngefordert, this, Guarded([this]() { ShowBuchungenPreview(this); }));
}

TFrame_Buchungen::~TFrame_Buchungen()
{
  Timer1.stop();
  // Pending changes were settled before (ConfirmPendingChanges); a destructor neither asks nor runs a
  // statement, so what is still pending now is dropped.
  Editor->FChangeDaten = false;
  // Layout and filter are saved while the widgets still exist; the lock is set before ListeLeeren
  // so the grid's delegate reports locked while the list is emptied.
  LayoutSchreiben();
  FilterInEinstellungen(Panel_Ansicht->Filter(), FValues.BuchungenEinstellungen);
  FChangeLocked = true;
  ListeLeeren();
}

void TFrame_Buchungen::BuildLayout()
{
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  setFont(arial);
  auto *main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);

  VCap_Buchungen = CreateViewCaption(this, QStringLiteral("Buchungen"));
  main->addWidget(VCap_Buchungen);

  Panel_Buchen_Daten = new QWidget(this);
  Panel_Buchen_Daten->setObjectName(QStringLiteral("Panel_Buchen_Daten"));
  Panel_Buchen_Daten->setFixedHeight(204);
  auto *daten = new QVBoxLayout(Panel_Buchen_Daten);
  daten->setContentsMargins(0, 0, 0, 0);
  daten->setSpacing(0);
  Splitter_Chart = new QSplitter(Qt::Horizontal, Panel_Buchen_Daten);
  Splitter_Chart->setHandleWidth(4);
  Splitter_Chart->setChildrenCollapsible(false);
  Splitter_Chart->setStyleSheet(QStringLiteral("QSplitter::handle { background: #BFD2E8; }"));
  Editor = new TBuchungenEditor(this, FValues.Waehrung, Splitter_Chart);
  Editor->setMinimumWidth(200);
  Panel_Chart = new TBuchungenChart(FValues.Waehrung, Splitter_Chart);
  Panel_Chart->setMinimumWidth(200);
  Splitter_Chart->addWidget(Editor);
  Splitter_Chart->addWidget(Panel_Chart);
  Splitter_Chart->setStretchFactor(0, 1);
  Splitter_Chart->setStretchFactor(1, 0);
  // The chart's width is remembered on each drag, so LayoutSchreiben still has a value while the
  // chart is hidden.
  connect(Splitter_Chart, &QSplitter::splitterMoved, this, [this]() { FChartBreite = Panel_Chart->width(); });
  SnapLine_Buchen = new TKSWSnapLine(Panel_Buchen_Daten);
  SnapLine_Buchen->SetSnapStyle(slFlat);
  SnapLine_Buchen->SetAlignSnap(alBottom);
  SnapLine_Buchen->SetSnapSize(10);
  SnapLine_Buchen->SetUnSnappedHint(QStringLiteral("Buchungsfelder ausblenden (Strg+B)"));
  SnapLine_Buchen->SetSnappedHint(QStringLiteral("Buchungsfelder einblenden (Strg+B)"));
  SnapLine_Buchen->SetShowTopLine(true);
  // The line above the snap line shows only while it is not snapped, that is while the booking
  // fields are shown.
  SnapLine_Buchen->OnChange = [](TKSWSnapLine *line) { line->SetShowTopLine(!line->IsSnapped()); };
  daten->addWidget(Splitter_Chart, 1);
  daten->addWidget(SnapLine_Buchen);
  main->addWidget(Panel_Buchen_Daten);

  Panel_Grid_Ansicht = new QWidget(this);
  auto *gridPanel = new QVBoxLayout(Panel_Grid_Ansicht);
  gridPanel->setContentsMargins(0, 0, 0, 0);
  gridPanel->setSpacing(0);
  auto *row = new QHBoxLayout;
  row->setSpacing(0);
  StringGrid_Buchen = new TBuchungenGrid(FModel, Panel_Grid_Ansicht);
  // The grid asks the frame whether editing is locked and whether a row may be chosen, and reports
  // each row change to ZeileGewaehlt.
  StringGrid_Buchen->Delegate()->IsLocked = [this]() { return FChangeLocked; };
  StringGrid_Buchen->OnSelectRow = [this](int r) { return AuswahlErlaubt(r); };
  connect(StringGrid_Buchen, &TBuchungenGrid::RowChanged, this, Guarded(this, &TFrame_Buchungen::ZeileGewaehlt));
  Panel_Ansicht = new TBuchungenAnsicht(Panel_Grid_Ansicht);
  connect(Panel_Ansicht, &TBuchungenAnsicht::FilterGeaendert, this, Guarded(this, &TFrame_Buchungen::FilterGeaendert));
  row->addWidget(StringGrid_Buchen, 1);
  row->addWidget(Panel_Ansicht);
  gridPanel->addLayout(row, 1);

  KSWMenuDesigner_Buchen = new TKSWMenuDesigner(this);
  ToolBar_Buchen = CreateViewToolBar(Panel_Grid_Ansicht, KSWMenuDesigner_Buchen);
  TB_Buchen_Print = ToolBar_Buchen->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                              QStringLiteral("Drucken"));
  TB_Buchen_Print->setToolTip(QStringLiteral("Buchungen drucken (Strg+D)"));
  TB_Buchen_Export = ToolBar_Buchen->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                               QStringLiteral("Exportieren"));
  TB_Buchen_Export->setToolTip(QStringLiteral("Buchungen als CSV-Datei exportieren"));
  TB_Buchen_Import = ToolBar_Buchen->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                               QStringLiteral("Importieren"));
  TB_Buchen_Import->setToolTip(QStringLiteral("Buchungen importieren ... (Kontoauszüge als CSV, CAMT oder MT940)"));
  TB_Buchen_Undo = ToolBar_Buchen->addAction(style()->standardIcon(QStyle::SP_ArrowBack), FImportVerlauf.Befehlstext());
  TB_Buchen_Undo->setToolTip(QStringLiteral("Die Buchungen des letzten Imports wieder entfernen"));
  // Print and export start disabled and Timer1Timer enables them once the list has rows; the undo
  // command starts hidden.
  TB_Buchen_Print->setEnabled(false);
  TB_Buchen_Export->setEnabled(false);
  TB_Buchen_Import->setEnabled(false);
  TB_Buchen_Undo->setVisible(false);
  connect(TB_Buchen_Print, &QAction::triggered, this, Guarded(this, &TFrame_Buchungen::TB_Buchen_PrintClick));
  connect(TB_Buchen_Export, &QAction::triggered, this, Guarded(this, &TFrame_Buchungen::TB_Buchen_ExportClick));
  connect(TB_Buchen_Import, &QAction::triggered, this, Guarded(this, &TFrame_Buchungen::TB_Buchen_ImportClick));
  connect(TB_Buchen_Undo, &QAction::triggered, this, Guarded(this, &TFrame_Buchungen::TB_Buchen_UndoClick));
  gridPanel->addWidget(ToolBar_Buchen);
  main->addWidget(Panel_Grid_Ansicht, 1);
}

void TFrame_Buchungen::LayoutLesen()
{
  const TIniFile ini(FValues.SettingsFile);
  FChartBreite = ini.ReadInteger(section, QStringLiteral("Chart"), 260);
  Panel_Chart->resize(FChartBreite, Panel_Chart->height());
  // The editor gets the rest of the width, at least 200: a 900 px frame with a 260 px chart gives
  // {640, 260}, a 300 px one {200, 260}.
  Splitter_Chart->setSizes({std::max(200, width() - FChartBreite), FChartBreite});
  const QList<int> &defaults = SpaltenStandardBreiten();
  // The number column always takes its default width; only the columns from spDatum on are read.
  StringGrid_Buchen->setColumnWidth(spNr, defaults.at(spNr));
  for (int c = spDatum; c < spAnzahl; ++c) {
    int w = ini.ReadInteger(section, QStringLiteral("Spalte%1").arg(c), defaults.at(c));
    // A stored width under 50 falls back to the column's default.
    if (w < 50)
      w = defaults.at(c);
    StringGrid_Buchen->setColumnWidth(c, w);
    // The amount columns' widths are also kept in fields, since SpaltenSetzen may hide these
    // columns and later restores them from there.
    if (c == spSoll)
      FCol5Width = w;
    if (c == spHaben)
      FCol6Width = w;
  }
}

void TFrame_Buchungen::LayoutSchreiben()
{
  const TIniFile ini(FValues.SettingsFile);
  // Only a visible chart's width is taken; otherwise the last remembered width is written.
  if (Panel_Chart->isVisible())
    FChartBreite = Panel_Chart->width();
  ini.WriteInteger(section, QStringLiteral("Chart"), FChartBreite);
  for (int c = spDatum; c < spAnzahl; ++c) {
    int w = StringGrid_Buchen->ColWidth(c);
    // A hidden column reports -1; then the remembered width is written instead, FCol5Width for
    // Soll and FCol6Width for any other. Every written width is at least 20.
    if (w < 0)
      w = c == spSoll ? FCol5Width : FCol6Width;
    ini.WriteInteger(section, QStringLiteral("Spalte%1").arg(c), std::max(20, w));
  }
}

void TFrame_Buchungen::SpaltenSetzen(int filterIndex)
{
  // A shown amount column keeps the width the user gave it for the next filter that hides it.
  if (StringGrid_Buchen->ColWidth(spSoll) >= 0)
    FCol5Width = StringGrid_Buchen->ColWidth(spSoll);
  if (StringGrid_Buchen->ColWidth(spHaben) >= 0)
    FCol6Width = StringGrid_Buchen->ColWidth(spHaben);
  // Example: a filter whose BetragSpalten hides Haben sets its width to -1 while FCol6Width keeps
  // the old width, and the next filter that shows Haben gets that width back.
  const TBetragSpalten s = BetragSpalten(filterIndex);
  FModel->SetTitel(spSoll, s.Titel5);
  FModel->SetTitel(spHaben, s.Titel6);
  StringGrid_Buchen->SetColWidth(spSoll, s.Sichtbar5 ? FCol5Width : -1);
  StringGrid_Buchen->SetColWidth(spHaben, s.Sichtbar6 ? FCol6Width : -1);
}

int TFrame_Buchungen::BuchungsartIndex() const
{
  return Panel_Ansicht->Filter().Buchungsart;
}

void TFrame_Buchungen::Load(Database &book)
{
  TViewFrame::Load(book);
  // The lists first, then the bookings, then the sums for the current filter.
  LadeBuchungsListen();
  LadeBuchungen();
  UpdateAuswertung();
}

void TFrame_Buchungen::LadeBuchungsListen()
{
  // Without a connection the lists stay as they were.
  if (!FSQLConnection)
    return;
  FListen.LadeAlle(*FSQLConnection);
  FModel->KategorienGeaendert();
  Editor->ListenAktualisieren();
}

void TFrame_Buchungen::UpdateAuswertung()
{
  // Chart and sums are reset first, so without a connection the view shows "0,00" sums and an
  // empty chart.
  Panel_Chart->Leeren();
  for (QString &s : FBuchungsSumme)
    s = QStringLiteral("0,00");
  if (!FSQLConnection)
    return;
  const TBuchungsSummen summen = BerechneSummen(*FSQLConnection, Panel_Ansicht->Filter(), Today());
  // Each category kind writes its sum at the index of its code, so FBuchungsSumme must have room
  // for every code.
  for (TKategorieArt art : KategorieArten)
    FBuchungsSumme[KategorieArtToCode(art)] = summen.Summe[KategorieArtToCode(art)];
  Panel_Chart->Zeigen(summen);
}

bool TFrame_Buchungen::DatenChangeCheck()
{
  return Editor->DatenChangeCheck();
}

bool TFrame_Buchungen::ListeVorhanden() const
{
  return FModel->BuchungCount() > 0;
}

void TFrame_Buchungen::Timer1Timer()
{
  // While locked the buttons are left as they are.
  if (FChangeLocked)
    return;
  const bool rows = ListeVorhanden();
  // Each state is set only when it differs, so a tick with no change touches no button.
  if (TB_Buchen_Print->isEnabled() != rows)
    TB_Buchen_Print->setEnabled(rows);
  if (TB_Buchen_Export->isEnabled() != rows)
    TB_Buchen_Export->setEnabled(rows);
  UpdateImportBefehl();
  Panel_Ansicht->UpdateButtons();
  Editor->UpdateButtons();
}

void TFrame_Buchungen::TB_Buchen_PrintClick()
{
  if (ListeVorhanden())
    emit DruckenAngefordert();
}

void TFrame_Buchungen::TB_Buchen_ExportClick()
{
  if (!ListeVorhanden())
    return;
  ExportGridToCSV(QStringLiteral("Tallivo_Buchungen"), FModel->ExportTabelle());
}

void TFrame_Buchungen::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  // Each key asks whether its command can run now, not what the buttons showed at the timer's
  // last look: a key pressed right after typing must not be lost.
  switch (AKeyTyp) {
  case fkNew:
    // The key only acts while a booking is chosen.
    if (Editor->BuchungGewaehlt())
      Editor->Button_Buchung_SaveAsNewClick();
    break;
  case fkEdit:
    // Toggles the booking fields as a click on the snap line does, the Strg+B named in its hints.
    SnapLine_Buchen->DoClick();
    break;
  case fkCopy: {
    const QString beleg = Editor->MarkierterBeleg();
    // An empty marked text leaves the clipboard untouched.
    if (!beleg.isEmpty())
      QApplication::clipboard()->setText(beleg);
    break;
  }
  case fkPaste:
    // The focused field pastes the clipboard itself (the main window passes the key on to it);
    // pasting here as well would insert the text twice.
    break;
  case fkSave:
    if (Editor->SpeichernMoeglich())
      Editor->Button_Buchung_SaveClick();
    break;
  case fkPrint:
    if (ListeVorhanden())
      TB_Buchen_PrintClick();
    break;
  case fkImport:
    TB_Buchen_ImportClick();
    break;
  case fkDelete:
    // Deleting also needs the grid to have focus, so the key pressed while another widget has
    // focus deletes nothing.
    if (Editor->BuchungGewaehlt() && StringGrid_Buchen->hasFocus())
      Editor->Button_Buchung_DeleteClick();
    break;
  default:
    break;
  }
}
