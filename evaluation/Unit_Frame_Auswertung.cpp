/*
 * The evaluation view: a tree of the nine evaluations on the left with the period and history
 * option panels beneath it, and the chart with a print and copy tool bar on the right. The
 * constructor builds the widgets, fills the tree while IsCreateChartsTree keeps the change handler
 * idle, and restores settings from FValues; the destructor writes them back. A change of the
 * tree's current node and a Geaendert signal from either panel all run TreeView_ChartsChange,
 * which resets the chart, sets the caption and panel visibility, and draws the mode held in
 * FChartMode. Print and copy are enabled only once a drawing has finished without an exception.
 */
#include "Unit_Frame_Auswertung.h"

#include "KSWMenuDesigner.h"
#include "KSWToolBar.h"
#include "KSWViewToolBar.h"
#include "KSWTreeView.h"
#include "KSW_Chart.h"
#include "KSW_PrintJob.h"
#include "KSW_PrinterObjects.h"
#include "Unit_Auswertung_Icons.h"
#include "Unit_BusyCursor.h"
#include "Unit_DLG_Printer.h"
#include "Unit_Database.h"
#include "Unit_Frame_Auswertung_Chart.h"
#include "Unit_Frame_Auswertung_Optionen.h"
#include "Unit_Func_Msg.h"
#include "Unit_IniFile.h"
#include "VistaGradPanel.h"
#include "VistaViewCaption.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The left panel's width is kept under this section and key in the settings file.
const QString IniSection = QStringLiteral("SPLITTER");
const QString IniKey = QStringLiteral("Charts");
const QString NoChoice = QStringLiteral("Bitte eine Auswertung wählen");

TTreeViewColors ChartsTreeColors()
{
  TTreeViewColors c;
  c.Selected1 = c.Selected2 = QColor(0xCC, 0xDA, 0xEA);
  c.Focused1 = c.Focused2 = QColor(0x9B, 0xCB, 0xFF);
  c.BorderColor = QColor(0x7B, 0x8B, 0x91);
  return c;
}
}  // namespace

TFrame_Auswertung::TFrame_Auswertung(QWidget *AOwner, TProgramValues &values) : TViewFrame(AOwner), FValues(values)
{
  BuildLayout();
  const QString &settingsFile = FValues.SettingsFile;
  // Without a settings file or with a stored width outside 200 to 400 (e.g. 450), 200 is used.
  int width = settingsFile.isEmpty() ? 200 : TIniFile(settingsFile).ReadInteger(IniSection, IniKey, 200);
  if (width < 200 || width > 400)
    width = 200;
  Splitter_Charts->setSizes({width, 10000});
  // Keeps TreeView_ChartsChange from drawing while the tree and panels are filled before any book
  // is loaded.
  IsCreateChartsTree = true;
  BuildTree();
  ResetChart();
  Panel_Ansicht_Verlauf->hide();
  const TAuswertungEinstellungen &e = FValues.AuswertungEinstellungen;
  Panel_Ansicht_Zeitraum->SetZeitraum({e.Zeitraum, e.Von, e.Bis});
  Panel_Ansicht_Verlauf->SetOptionen({e.Verlauf, e.VerlaufVon, e.VerlaufBis});
  Panel_Ansicht_Verlauf->SetWerte(e.Werte);
  Series2->SetMarksVisible(e.Werte);
  Series3->SetMarksVisible(e.Werte);
  // Only the stored mode is remembered here; its node is selected later by LadeAuswertung once
  // Load has a book.
  FChartMode = e.ChartMode;
  IsCreateChartsTree = false;
  SetOutputEnabled(false);
}

TFrame_Auswertung::~TFrame_Auswertung()
{
  if (!FValues.SettingsFile.isEmpty())
    TIniFile(FValues.SettingsFile).WriteInteger(IniSection, IniKey, Panel_Charts_Liste->width());
  TAuswertungEinstellungen &e = FValues.AuswertungEinstellungen;
  const TAuswertungZeitraum z = Panel_Ansicht_Zeitraum->Zeitraum();
  e.Zeitraum = z.Aktiv;
  // The texts are cut to 10 and 4 characters, the length of a date and of a year.
  e.Von = z.Von.left(10);
  e.Bis = z.Bis.left(10);
  const TVerlaufOptionen v = Panel_Ansicht_Verlauf->Optionen();
  e.Verlauf = v.Aktiv;
  e.VerlaufVon = v.Von.left(4);
  e.VerlaufBis = v.Bis.left(4);
  e.Werte = Panel_Ansicht_Verlauf->Werte();
  e.ChartMode = FChartMode;
  // The tree's signals must not reach a half-destroyed frame.
  TreeView_Charts->selectionModel()->blockSignals(true);
  TreeModel_Charts->clear();
}

void TFrame_Auswertung::BuildLayout()
{
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  setFont(arial);
  auto *main = new QHBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  Splitter_Charts = new QSplitter(Qt::Horizontal, this);
  Splitter_Charts->setHandleWidth(5);
  Splitter_Charts->setChildrenCollapsible(false);
  Splitter_Charts->setOpaqueResize(true);
  main->addWidget(Splitter_Charts);

  Panel_Charts_Liste = new QWidget(Splitter_Charts);
  Panel_Charts_Liste->setMinimumWidth(200);
  auto *left = new QVBoxLayout(Panel_Charts_Liste);
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(0);
  VCap_Charts_Liste = CreateViewCaption(Panel_Charts_Liste, QStringLiteral("Auswertungsart"));
  TreeView_Charts = new TKSWTreeView(Panel_Charts_Liste);
  TreeModel_Charts = new QStandardItemModel(this);
  TreeView_Charts->setModel(TreeModel_Charts);
  TreeView_Charts->setIndentation(19);
  TreeView_Charts->setRootIsDecorated(false);
  TreeView_Charts->SetShowImages(true);
  TreeView_Charts->SetTreeViewColors(ChartsTreeColors());
  Panel_Ansicht_Zeitraum = new TAuswertungZeitraumPanel(Panel_Charts_Liste);
  Panel_Ansicht_Verlauf = new TAuswertungVerlaufPanel(Panel_Charts_Liste);
  left->addWidget(VCap_Charts_Liste);
  left->addWidget(TreeView_Charts, 1);
  left->addWidget(Panel_Ansicht_Zeitraum);
  left->addWidget(Panel_Ansicht_Verlauf);

  auto *right = new QWidget(Splitter_Charts);
  auto *chartColumn = new QVBoxLayout(right);
  chartColumn->setContentsMargins(0, 0, 0, 0);
  chartColumn->setSpacing(0);
  VCap_Chart = CreateViewCaption(right, QStringLiteral("Auswertung"));
  Chart_Auswertung = new TKSWChart(right);
  const TAuswertungSerien series = ChartEinrichten(Chart_Auswertung);
  Series1 = series.Pie;
  Series2 = series.Linie1;
  Series3 = series.Linie2;

  KSWMenuDesigner_Auswertung = new TKSWMenuDesigner(this);
  // 30 px buttons leave room for captions beside the 16 px pictures.
  ToolBar_Chart = CreateViewToolBar(right, KSWMenuDesigner_Auswertung);
  // 30 px buttons: the captions stand beside 16 px pictures.
  ToolBar_Chart->setIconSize(QSize(16, 16));
  ToolBar_Chart->SetButtonSize(0, 30);
  TB_Chart_Print = ToolBar_Chart->addAction(AuswertungIconDrucken(), QStringLiteral("Drucken"));
  TB_Chart_Print->setToolTip(QStringLiteral("Auswertung drucken (Strg+D)"));
  TB_Chart_Copy = ToolBar_Chart->addAction(AuswertungIconKopieren(), QStringLiteral("Kopieren"));
  TB_Chart_Copy->setToolTip(QStringLiteral("Auswertung in die Zwischenablage kopieren (Strg+C)"));
  chartColumn->addWidget(VCap_Chart);
  chartColumn->addWidget(Chart_Auswertung, 1);
  chartColumn->addWidget(ToolBar_Chart);

  Splitter_Charts->addWidget(Panel_Charts_Liste);
  Splitter_Charts->addWidget(right);
  Splitter_Charts->setStretchFactor(0, 0);
  Splitter_Charts->setStretchFactor(1, 1);

  // The tree and both panels lead to the same handler, so a changed period or year range redraws
  // the whole evaluation.
  connect(TreeView_Charts->selectionModel(), &QItemSelectionModel::currentChanged, this,
          Guarded(this, &TFrame_Auswertung::TreeView_ChartsChange));
  connect(Panel_Ansicht_Zeitraum, &TAuswertungZeitraumPanel::Geaendert, this, Guarded(this, &TFrame_Auswertung::TreeView_ChartsChange));
  connect(Panel_Ansicht_Verlauf, &TAuswertungVerlaufPanel::Geaendert, this, Guarded(this, &TFrame_Auswertung::TreeView_ChartsChange));
  // Showing values only switches the line marks, with no new query.
  connect(Panel_Ansicht_Verlauf, &TAuswertungVerlaufPanel::WerteGeaendert, this, [this](bool on) {
    Series2->SetMarksVisible(on);
    Series3->SetMarksVisible(on);
  });
  connect(TB_Chart_Print, &QAction::triggered, this, Guarded(this, &TFrame_Auswertung::TB_Chart_PrintClick));
  connect(TB_Chart_Copy, &QAction::triggered, this, Guarded(this, &TFrame_Auswertung::TB_Chart_CopyClick));
  // The history legend is painted after each chart drawing, since it depends on FChartMode.
  connect(Chart_Auswertung, &TKSWChart::AfterDraw, this, &TFrame_Auswertung::DrawHistoryLegend);
}

void TFrame_Auswertung::BuildTree()
{
  TreeModel_Charts->clear();
  QStandardItem *group = nullptr;
  for (const TAuswertungModus &m : AuswertungModi()) {
    // A new group node starts whenever the group text changes, which relies on AuswertungModi
    // listing modes grouped in tree order.
    if (!group || group->text() != m.Gruppe) {
      group = new QStandardItem(m.Gruppe);
      group->setEditable(false);
      TreeModel_Charts->appendRow(group);
    }
    // Each leaf keeps a TTreeNodeData owned by the frame, reachable from the item through
    // Qt::UserRole and from FNodeData for ModeIndex.
    auto *data = new TTreeNodeData(this);
    data->Index = m.Index;
    data->Titel = m.Titel;
    data->ItemNode = new QStandardItem(m.Knoten);
    data->ItemNode->setEditable(false);
    data->ItemNode->setData(QVariant::fromValue<QObject *>(data), Qt::UserRole);
    group->appendRow(data->ItemNode);
    FNodeData.append(data);
  }
  TreeView_Charts->expandAll();
}

TTreeNodeData *TFrame_Auswertung::NodeData(const QModelIndex &node) const
{
  // Group nodes have no valid parent, so they and invalid indexes give nullptr.
  if (!node.isValid() || !node.parent().isValid())
    return nullptr;
  return qobject_cast<TTreeNodeData *>(node.data(Qt::UserRole).value<QObject *>());
}

QModelIndex TFrame_Auswertung::ModeIndex(int mode) const
{
  // A linear search over the leaves; a stored mode of -1 or any number without a node gives an
  // invalid index.
  for (const TTreeNodeData *data : FNodeData)
    if (data->Index == mode)
      return data->ItemNode->index();
  return QModelIndex();
}

void TFrame_Auswertung::ResetChart()
{
  ChartZuruecksetzen(Chart_Auswertung, {Series1, Series2, Series3});
}

void TFrame_Auswertung::Load(Database &book)
{
  TViewFrame::Load(book);
  LadeAuswertung();
}

void TFrame_Auswertung::LadeAuswertung()
{
  const QModelIndex node = ModeIndex(FChartMode);
  if (!node.isValid()) {
    TreeView_Charts->selectionModel()->clear();
    return;
  }
  // setCurrentIndex on the node already current emits no currentChanged, so the handler is called
  // directly to redraw for the newly loaded book.
  if (TreeView_Charts->currentIndex() == node)
    TreeView_ChartsChange();
  else
    TreeView_Charts->setCurrentIndex(node);
}

void TFrame_Auswertung::TreeView_ChartsChange()
{
  if (IsCreateChartsTree)
    return;
  const QModelIndex node = TreeView_Charts->currentIndex();
  // The mode stays -1 unless a leaf is chosen; a group node gives a caption such as "Kategorien |
  // Bitte Auswertung wählen".
  FChartMode = -1;
  ResetChart();
  SetOutputEnabled(false);
  QString caption = NoChoice;
  if (node.isValid() && !node.parent().isValid())
    caption = node.data().toString() + QStringLiteral(" | Bitte Auswertung wählen");
  const TTreeNodeData *data = NodeData(node);
  if (data && data->Index >= 1 && data->Index <= 9) {
    FChartMode = data->Index;
    // Index 1 to 9 maps to position Index - 1 in AuswertungModi, giving e.g. "Statistik | Aktiva -
    // Passiva".
    caption = AuswertungModi().at(data->Index - 1).Gruppe + QStringLiteral(" | ") + data->Titel;
  }
  VCap_Chart->SetCaption(caption);
  // The period panel serves the pies (modes 1 to 7), the history panel only modes 8 and 9; with no
  // choice both hide.
  Panel_Ansicht_Zeitraum->setVisible(FChartMode >= 1 && FChartMode <= 7);
  Panel_Ansicht_Verlauf->setVisible(FChartMode == 8 || FChartMode == 9);
  if (FChartMode < 0)
    return;
  // A failing query ends the drawing (the chart keeps what it got); the error reaches the command's
  // boundary and print and copy stay off.
  DrawEvaluation(data);
  SetOutputEnabled(true);
}

void TFrame_Auswertung::DrawEvaluation(const TTreeNodeData *data)
{
  // Without a book there is nothing to draw, print or copy; the user is told so as in the other views.
  if (!FSQLConnection || !FSQLConnection->IsOpen())
    throw NotOpenError(QString());
  Database &db = *FSQLConnection;
  const TBusyCursor busy;
  // Modes 1 to 3 show kind totals, 4 to 7 category totals; both honour the period panel.
  if (FChartMode <= 7) {
    const TAuswertungZeitraum z = Panel_Ansicht_Zeitraum->Zeitraum();
    const bool kategorien = FChartMode >= 4;
    PieKopf(Chart_Auswertung, data->Titel, AuswertungUntertitel(z), kategorien);
    const TSqlBedingung bedingung = AuswertungBedingung(z);
    PieFuellen(Chart_Auswertung, {Series1, Series2, Series3},
               kategorien ? KategorieSummenPie(db, FChartMode, bedingung) : ArtSummen(db, FChartMode, bedingung));
    return;
  }
  // Modes 8 and 9 ignore the period panel and use the typed years, with today's date as fallback
  // range.
  const TVerlauf verlauf = ErstelleVerlauf(db, FChartMode, Panel_Ansicht_Verlauf->Optionen(), Today());
  VerlaufKopf(Chart_Auswertung, verlauf.Untertitel);
  VerlaufFuellen(Chart_Auswertung, {Series1, Series2, Series3}, verlauf);
}

void TFrame_Auswertung::DrawHistoryLegend(QPainter *painter)
{
  VerlaufLegendeZeichnen(painter, FChartMode);
}

void TFrame_Auswertung::SetOutputEnabled(bool on)
{
  TB_Chart_Print->setEnabled(on);
  TB_Chart_Copy->setEnabled(on);
}

bool TFrame_Auswertung::TextMarkedInField() const
{
  // Only a line edit inside this frame that holds the focus and has marked text counts.
  const auto *edit = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
  return edit && isAncestorOf(edit) && edit->hasSelectedText();
}

bool TFrame_Auswertung::TakesKey(TFrameKeyTyp AKeyTyp) const
{
  // Strg+C and Strg+D belong to the chart also while they do nothing (no evaluation shown), so that
  // the tree never puts its node's text on the clipboard; marked text in a field is copied by the field.
  return AKeyTyp == fkPrint || (AKeyTyp == fkCopy && !TextMarkedInField());
}

void TFrame_Auswertung::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  // Copy is skipped while text is marked, so the field copies it instead; each action runs only
  // while its button is enabled.
  if (AKeyTyp == fkCopy && TB_Chart_Copy->isEnabled() && !TextMarkedInField())
    TB_Chart_CopyClick();
  else if (AKeyTyp == fkPrint && TB_Chart_Print->isEnabled())
    TB_Chart_PrintClick();
}

void TFrame_Auswertung::TB_Chart_PrintClick()
{
  TDLG_Printer dlg(this, QStringLiteral("Auswertung drucken"), FValues);
  if (dlg.exec() != QDialog::Accepted)
    return;
  QString missing;
  // A null printer comes with the reason in missing, which is shown as the error's detail.
  QPrinter *printer = PrinterForJob(FValues.PrinterName, &missing);
  if (!printer) {
    ShowError(QStringLiteral("Die Auswertung konnte nicht gedruckt werden."), missing);
    return;
  }
  // The printer's orientation comes back when printing ends, also after a failure.
  const QPageLayout::Orientation before = printer->pageLayout().orientation();
  // The guard resets the orientation on every return below, including the early error returns.
  const auto restore = qScopeGuard([printer, before] { printer->setPageOrientation(before); });
  printer->setPageOrientation(QPageLayout::Landscape);
  printer->setDocName(QStringLiteral("Auswertung"));
  // The watch is created before painting begins so that a spool failure reported after painting
  // can be read through Failure().
  const TPrintJobWatch job(FValues.PrinterName);
  QPainter painter;
  if (!painter.begin(printer)) {
    ShowError(QStringLiteral("Die Auswertung konnte nicht gedruckt werden."),
              QStringLiteral("Der Drucker \"%1\" nimmt keinen Auftrag an.").arg(printer->printerName()));
    return;
  }
  // The chart is drawn over the whole printable page in landscape.
  Chart_Auswertung->Print(&painter, QRectF(0, 0, printer->width() - 1, printer->height() - 1));
  if (!painter.end())
    ShowError(QStringLiteral("Die Auswertung konnte nicht gedruckt werden."));
  else if (const QString failure = job.Failure(); !failure.isEmpty())
    ShowError(QStringLiteral("Die Auswertung konnte nicht gedruckt werden."), failure);
}

void TFrame_Auswertung::TB_Chart_CopyClick()
{
  // The chart's picture is copied, then the user is told it is on the clipboard.
  Chart_Auswertung->CopyToClipboard();
  ShowMsg(QStringLiteral("Die Auswertung wurde in die Zwischenablage kopiert."), mtInformation, msInformation, mbOK);
}
