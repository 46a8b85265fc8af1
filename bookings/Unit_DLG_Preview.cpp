/*
 * Print preview of the bookings table. The constructor builds the widgets, restores the window
 * placement from the settings file and asks the print system once for its printers; when a source
 * is given it builds the pages at once. Build draws TBuchungenDruck onto the shared TPageSurface
 * in landscape, and the surface's signals disable and re-enable Drucken and Schließen around
 * building and printing. A close asked for during a build is held in FCloseAfterBuild and carried
 * out queued once Build ends, and done writes the placement back. TBuchungenGridQuelle adapts the
 * frame's model and grid into a print source with one extra row at the top.
 */
#include "Unit_DLG_Preview.h"

#include "KSW_DialogShell.h"
#include "KSWMenuDesigner.h"
#include "KSWSnapLine.h"
#include "KSWToolBar.h"
#include "KSW_PageSurface.h"
#include "KSW_PdfSave.h"
#include "KSW_PreviewIcons.h"
#include "KSW_PreviewZoomButtons.h"
#include "KSW_PrintPreview.h"
#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "KSW_Signals.h"
#include "KSW_ThumbnailPreview.h"
#include "Unit_Frame_Buchungen_Grid.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_Printer.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Func.h"
#include "Unit_HilfeKontext.h"
#include "Unit_IniFile.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The settings section that holds the window placement.
const QString section = QStringLiteral("PREVIEW");

// Start and end colour are the same, so the strip is plain, 22 pixels high, with its caption on
// the left.
TVistaGradPanel *StatusPanel(QWidget *parent)
{
  auto *p = new TVistaGradPanel(parent);
  p->SetGradStyle(gsDEFAULT);
  p->SetStartColor(QColor(0xDF, 0xE9, 0xF5));
  p->SetEndColor(QColor(0xDF, 0xE9, 0xF5));
  p->SetLineColor(QColor(0xB5, 0xC7, 0xDD));
  p->SetFontColor(Qt::black);
  p->SetOrientation(oLeft);
  p->setFixedHeight(22);
  return p;
}
}  // namespace

TDLG_Preview::TDLG_Preview(QWidget *AOwner, TProgramValues &values, const TDruckQuelle *AStringGrid,
                           int ABuchungsartIndex, const QString &AAktivaSumme, const QString &APassivaSumme,
                           const QString &AEinnahmenSumme, const QString &AAusgabenSumme)
  : QDialog(AOwner), FValues(values)
{
  BuildLayout();
  PlacementLesen();
  // One question to the print system: a stopped one answers each question only after its time limit.
  const TPrinterList printers = Printers();
  // FHasPrinter is one of the two conditions for enabling Drucken in UpdatePrintButton.
  FHasPrinter = !printers.Names.isEmpty();
  // The saved name and index pick the printer; when none fits, the name is empty, the status reads
  // "[Unbekannt]" and the surface gets no printer here.
  const QString printer = ChosenPrinterName(printers, FValues.PrinterName, FValues.PrinterIndex);
  SetStatusPrinter(printer);
  if (!printer.isEmpty())
    Surface->SetPrinter(PrinterObject(printer));
  WarnWithoutPrinters(printers);
  PrintPreview->SetZoomState(zsWholePage);
  // The whole-page zoom is set, and its button is shown pressed to match.
  SetZoomButton(tb_PageWhole);
  FDrawPagesCount = true;
  FTitle = QStringLiteral("Buchungen");
  // Without a source no pages are built, and a later Build returns at once.
  if (AStringGrid) {
    FStringGrid = AStringGrid;
    FBuchungsartIndex = ABuchungsartIndex;
    FBuchungsSumme = {AAktivaSumme, APassivaSumme, AEinnahmenSumme, AAusgabenSumme};
    setWindowTitle(QStringLiteral("Druckvorschau"));
    VGradPanel_Status_Info->SetCaption(FTitle);
    Surface->SetTitle(FTitle);
    Build();
  }
}

TDLG_Preview::~TDLG_Preview() = default;

void TDLG_Preview::BuildLayout()
{
  setWindowTitle(QStringLiteral("Druckvorschau"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The minimum of 500 by 500 matches the lower bounds that PlacementLesen applies to the stored
  // size.
  setMinimumSize(500, 500);
  setSizeGripEnabled(true);
  SetupDialogLook(this, QColor(0xCC, 0xCF, 0xD2));

  auto *main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);

  KSWMenuDesigner1 = new TKSWMenuDesigner(this);
  KSWMenuDesigner1->SetFlatColors();
  ToolBar_Seite = new TKSWToolBar(this);
  ToolBar_Seite->SetMenuDesigner(KSWMenuDesigner1);
  ToolBar_Seite->SetShowCaptions(true);
  ToolBar_Seite->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Buttons 32 pixels high hold a caption under a small picture only.
  ToolBar_Seite->setIconSize(QSize(13, 13));
  ToolBar_Seite->SetButtonSize(0, 32);
  ToolBar_Seite->SetShowBottomLine(true);
  // Each action gets a 13-pixel icon and a tooltip; the four fit modes are checkable, so one of
  // them can be shown pressed.
  auto add = [this](TPreviewIcon icon, const QString &caption, const QString &hint, bool checkable) {
    QAction *a = ToolBar_Seite->addAction(PreviewIcon(icon, 13), caption);
    a->setToolTip(hint);
    a->setCheckable(checkable);
    return a;
  };
  tb_PageWidth = add(TPreviewIcon::PageWidth, QStringLiteral("Breite"), QStringLiteral("An Fensterbreite anpassen"), true);
  tb_PageHeight = add(TPreviewIcon::PageHeight, QStringLiteral("Höhe"), QStringLiteral("An Fensterhöhe anpassen"), true);
  tb_PageWhole = add(TPreviewIcon::PageWhole, QStringLiteral("Fenstergröße"), QStringLiteral("An Fenstergröße anpassen"), true);
  tb_ZoomOrg = add(TPreviewIcon::ZoomOrg, QStringLiteral("Keine Anpassung"), QStringLiteral("Keine Anpassung"), true);
  ToolBar_Seite->addSeparator();
  tb_ZoomIn = add(TPreviewIcon::ZoomIn, QStringLiteral("Verkleinern"), QStringLiteral("Verkleinern"), false);
  tb_ZoomOut = add(TPreviewIcon::ZoomOut, QStringLiteral("Vergrößern"), QStringLiteral("Vergrößern"), false);
  ToolBar_Seite->addSeparator();
  tb_Print = add(TPreviewIcon::Print, QStringLiteral("Drucken"), QStringLiteral("Drucken"), false);
  tb_Save = add(TPreviewIcon::Save, QStringLiteral("Speichern"), QStringLiteral("Als PDF-Datei speichern"), false);
  ToolBar_Seite->addSeparator();
  tb_Help = add(TPreviewIcon::Help, QStringLiteral("Hilfe"), QStringLiteral("Hilfe"), false);
  tb_Close = add(TPreviewIcon::Close, QStringLiteral("Schließen"), QStringLiteral("Druckvorschau schließen"), false);
  main->addWidget(ToolBar_Seite);

  auto *body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  Panel_Thumbs = new QWidget(this);
  // The thumbnail strip keeps a fixed width of 150 pixels; the snap line on its right edge offers
  // to hide or show it.
  Panel_Thumbs->setFixedWidth(150);
  Panel_Thumbs->setAutoFillBackground(true);
  QPalette panelPal = Panel_Thumbs->palette();
  panelPal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  panelPal.setColor(QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
  Panel_Thumbs->setPalette(panelPal);
  auto *thumbs = new QHBoxLayout(Panel_Thumbs);
  thumbs->setContentsMargins(0, 0, 0, 0);
  thumbs->setSpacing(0);
  ThumbnailPreview = new TThumbnailPreview(Panel_Thumbs);
  ThumbnailPreview->MarkerColor = QColor(0x67, 0x9C, 0xAD);
  ThumbnailPreview->PaperBorderColor = QColor(0x85, 0x95, 0xA3);
  ThumbnailPreview->ShadowColor = QColor(0xCE, 0xD3, 0xDB);
  ThumbnailPreview->ShadowWidth = 1;
  SnapLine_Themen = new TKSWSnapLine(Panel_Thumbs);
  SnapLine_Themen->SetSnapStyle(slFlat);
  SnapLine_Themen->SetAlignSnap(alRight);
  SnapLine_Themen->SetSnapSize(8);
  SnapLine_Themen->SetUnSnappedHint(QStringLiteral("Thumbnails ausblenden"));
  SnapLine_Themen->SetSnappedHint(QStringLiteral("Thumbnails einblenden"));
  thumbs->addWidget(ThumbnailPreview, 1);
  thumbs->addWidget(SnapLine_Themen);
  body->addWidget(Panel_Thumbs);

  Surface = new TPageSurface(this);
  Surface->SetPdfCreator(QStringLiteral("Tallivo"));
  PrintPreview = new TPrintPreview(this);
  PrintPreview->PaperBorderColor = QColor(0x85, 0x95, 0xA3);
  PrintPreview->ShadowColor = QColor(0xCE, 0xD3, 0xDB);
  PrintPreview->ShadowWidth = 4;
  PrintPreview->ScrollMargin = 10;
  PrintPreview->SetZoomStep(10);
  // The preview shows the pages of this one surface, and the thumbnails follow the preview, so a
  // single build feeds both.
  PrintPreview->SetSurface(Surface);
  ThumbnailPreview->SetPreview(PrintPreview);
  body->addWidget(PrintPreview, 1);
  main->addLayout(body, 1);

  auto *status = new QHBoxLayout;
  status->setSpacing(1);
  VGradPanel_Status_Printer = StatusPanel(this);
  VGradPanel_Status_Info = StatusPanel(this);
  status->addWidget(VGradPanel_Status_Printer);
  status->addWidget(VGradPanel_Status_Info, 1);
  main->addLayout(status);

  // The zoom actions are wired to the preview as a group.
  ConnectZoomButtons(ZoomButtons(), PrintPreview);
  connect(tb_Print, &QAction::triggered, this, Guarded(this, &TDLG_Preview::tb_PrintClick));
  connect(tb_Save, &QAction::triggered, this, Guarded(this, &TDLG_Preview::tb_SaveClick));
  connect(tb_Help, &QAction::triggered, this, Guarded([]() { ShowHelp(hkBuchungen); }));
  // Schließen rejects, which passes through done and is held back while a build runs.
  connect(tb_Close, &QAction::triggered, this, &QDialog::reject);

  // The surface signals while pages are built: nothing thrown in these may pass through the build.
  connect(Surface, &TPageSurface::BeginDocument, this, Guarded(this, &TDLG_Preview::PrintPreviewBeginDoc));
  connect(Surface, &TPageSurface::EndDocument, this, Guarded(this, &TDLG_Preview::PrintPreviewEndDoc));
  connect(Surface, &TPageSurface::BeforePrint, this, Guarded(this, &TDLG_Preview::PrintPreviewBeforePrint));
  connect(Surface, &TPageSurface::AfterPrint, this, Guarded(this, &TDLG_Preview::PrintPreviewAfterPrint));
  connect(Surface, &TPageSurface::Changed, this, Guarded(this, &TDLG_Preview::PrintPreviewChange));
  // Drucken starts disabled, and UpdatePrintButton turns it on once pages exist and a printer is
  // known.
  tb_Print->setEnabled(false);
}

void TDLG_Preview::PlacementLesen()
{
  const TIniFile ini(FValues.SettingsFile);
  // Stored values are bounded below: a stored Width of 300 becomes 500; without entries the window
  // is placed at 125, 85 with 800 by 600.
  int left = std::max(0, ini.ReadInteger(section, QStringLiteral("Left"), 125));
  int top = std::max(0, ini.ReadInteger(section, QStringLiteral("Top"), 85));
  int width = std::max(500, ini.ReadInteger(section, QStringLiteral("Width"), 800));
  int height = std::max(500, ini.ReadInteger(section, QStringLiteral("Height"), 600));
  // A damaged or hand-edited size larger than the desktop would make the window system allocate
  // without end; the window stays on the desktop.
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    width = std::min(width, std::max(500, area.width()));
    height = std::min(height, std::max(500, area.height()));
    // With an area from 0 to 1919 and a width of 800, left may be at most 1120; the outer std::max
    // keeps the upper bound no lower than the lower one, as std::clamp requires.
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - width));
    top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - height));
  }
  setGeometry(left, top, width, height);
  if (ini.ReadBool(section, QStringLiteral("Maximized"), false))
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TDLG_Preview::PlacementSchreiben()
{
  const TIniFile ini(FValues.SettingsFile);
  // When maximized only the flag is written, so the last stored normal position and size stay for
  // the next start.
  if (isMaximized()) {
    ini.WriteBool(section, QStringLiteral("Maximized"), true);
    return;
  }
  ini.WriteBool(section, QStringLiteral("Maximized"), false);
  const QRect g = geometry();
  ini.WriteInteger(section, QStringLiteral("Left"), g.left());
  ini.WriteInteger(section, QStringLiteral("Top"), g.top());
  ini.WriteInteger(section, QStringLiteral("Width"), g.width());
  ini.WriteInteger(section, QStringLiteral("Height"), g.height());
}

void TDLG_Preview::done(int result)
{
  // Closing while the surface draws would pull the pages from under it: the dialog closes once the
  // build has ended.
  if (Surface->IsBusy()) {
    // The result is kept, and Build's scope guard later posts done with it.
    FCloseAfterBuild = true;
    FCloseResult = result;
    return;
  }
  PlacementSchreiben();
  QDialog::done(result);
}

void TDLG_Preview::keyPressEvent(QKeyEvent *event)
{
  if (event->key() == Qt::Key_F1) {
    // F1 opens the same help as the Hilfe action; every other key, Escape included, goes to
    // QDialog, whose Escape rejects and so also passes through done.
    RunCommand([] { ShowHelp(hkBuchungen); });
    return;
  }
  QDialog::keyPressEvent(event);
}

void TDLG_Preview::SetZoomButton(QAction *down)
{
  SetZoomButtonDown(ZoomButtons(), down);
}

TZoomButtons TDLG_Preview::ZoomButtons() const
{
  return {tb_PageWidth, tb_PageHeight, tb_PageWhole, tb_ZoomOrg, tb_ZoomIn, tb_ZoomOut};
}

void TDLG_Preview::SetStatusPrinter(const QString &name)
{
  const QString text = QStringLiteral("Drucker: ") + (name.isEmpty() ? QStringLiteral("[Unbekannt]") : name);
  VGradPanel_Status_Printer->SetCaption(text);
  // The panel is as wide as its text plus 24 pixels, and the info panel takes the rest of the
  // line.
  VGradPanel_Status_Printer->setFixedWidth(VGradPanel_Status_Printer->fontMetrics().horizontalAdvance(text) + 24);
}

void TDLG_Preview::UpdatePrintButton()
{
  // Printing needs both a printer and at least one built page; setEnabled is called only on a
  // change.
  const bool on = FHasPrinter && Surface->Pages() > 0;
  if (tb_Print->isEnabled() != on)
    tb_Print->setEnabled(on);
}

void TDLG_Preview::PrintPreviewBeginDoc()
{
  // Schließen is off while pages are built; other ways of closing go through done, which waits for
  // the build.
  tb_Print->setEnabled(false);
  tb_Close->setEnabled(false);
}

void TDLG_Preview::PrintPreviewEndDoc()
{
  UpdatePrintButton();
  tb_Close->setEnabled(true);
  // The info panel shows the title again once the document is done.
  VGradPanel_Status_Info->SetCaption(FTitle);
}

void TDLG_Preview::PrintPreviewBeforePrint()
{
  // The wait cursor is pushed here and popped in PrintPreviewAfterPrint, so each print must end
  // with both signals.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tb_Print->setEnabled(false);
  tb_Close->setEnabled(false);
}

void TDLG_Preview::PrintPreviewAfterPrint()
{
  QApplication::restoreOverrideCursor();
  UpdatePrintButton();
  tb_Close->setEnabled(true);
}

void TDLG_Preview::PrintPreviewChange()
{
  if (Surface->IsBusy()) {
    // Let the window repaint while pages are drawn; input waits until the document is done. A close
    // of the program waits meanwhile, and stops the build at its next page.
    if (!LetEventsThrough())
      Surface->CancelBuild();
    return;
  }
  // Once the surface is idle, the page count may have changed, so the Print button is checked
  // again.
  UpdatePrintButton();
}

void TDLG_Preview::Build()
{
  if (!FStringGrid)
    return;
  // The build always runs in landscape; the guard puts the old orientation back on every way out,
  // thrown errors included.
  const QPageLayout::Orientation old = Surface->Orientation();
  Surface->SetOrientation(QPageLayout::Landscape);
  const auto restore = qScopeGuard([this, old] { Surface->SetOrientation(old); });
  // A close asked for during the build happens once it has ended, from the dialog's own loop.
  const auto close = qScopeGuard([this] {
    if (FCloseAfterBuild)
      QMetaObject::invokeMethod(this, [this] { done(FCloseResult); }, Qt::QueuedConnection);
    FCloseAfterBuild = false;
  });
  // The print gets the source, the kind index, the four sums and the currency from the program
  // values.
  TBuchungenDruck druck(*FStringGrid, FBuchungsartIndex, FBuchungsSumme, FValues.Waehrung);
  druck.FTitle = FTitle;
  druck.FDrawPagesCount = FDrawPagesCount;
  try {
    druck.Build(*Surface);
  } catch (const TWorkStopped &) {
    // The program is closing; the document was ended on the way out.
    FBuildStopped = true;
  }
}

void TDLG_Preview::tb_PrintClick()
{
  // No print is started while pages are still being drawn.
  if (Surface->IsBusy())
    return;
  TDLG_Printer dlg(this, QStringLiteral("Buchungen drucken"), FValues);
  if (dlg.exec() != QDialog::Accepted)
    return;
  // The status shows the name chosen in the printer dialog, even if that printer then turns out to
  // be missing.
  SetStatusPrinter(FValues.PrinterName);
  // The printer is asked for by the chosen name: printers may have come and gone meanwhile.
  QString missing;
  QPrinter *printer = PrinterForJob(FValues.PrinterName, &missing);
  if (!printer) {
    ShowError(QStringLiteral("Die Buchungen konnten nicht gedruckt werden.\n\n") + missing);
    return;
  }
  Surface->SetPrinter(printer);
  Surface->SetTitle(FTitle);
  // Build runs in direct-print mode; the guard below switches it off on every way out of this
  // method.
  Surface->SetDirectPrint(true);
  // Any other failure of the build goes to the command's general error display.
  const auto off = qScopeGuard([this] { Surface->SetDirectPrint(false); });
  try {
    Build();
  } catch (const TPrintError &e) {
    ShowError(QStringLiteral("Die Buchungen konnten nicht gedruckt werden.\n\n") + e.Message());
  }
}

void TDLG_Preview::tb_SaveClick()
{
  SavePagesAsPdf(*Surface, FTitle);
}

int TBuchungenGridQuelle::RowCount() const
{
  // One row more than the model: with 10 bookings RowCount is 11, and source row 1 maps to model
  // row 0.
  return FModel->rowCount() + 1;
}

int TBuchungenGridQuelle::ColCount() const
{
  return FModel->columnCount();
}

QString TBuchungenGridQuelle::Cell(int col, int row) const
{
  // Source row 0 passes -1 to Zelle.
  return FModel->Zelle(row - 1, col);
}

int TBuchungenGridQuelle::ColWidth(int col) const
{
  return FGrid->ColWidth(col);
}

int TBuchungenGridQuelle::RowArt(int row) const
{
  // Rows without a booking, source row 0 among them, report kind 0.
  return FModel->HatBuchung(row - 1) ? FModel->Art(row - 1) : 0;
}

void ShowBuchungenPreview(TFrame_Buchungen *frame)
{
  // The source lives on this stack frame and the dialog keeps only a pointer to it; the dialog,
  // declared later, is destroyed first.
  const TBuchungenGridQuelle grid(frame->Model(), frame->Grid());
  // The constructor has already built the pages, so BuildStopped is known before exec.
  TDLG_Preview dlg(frame, frame->Values(), &grid, frame->BuchungsartIndex(), frame->Summe(kaAktiva),
                   frame->Summe(kaPassiva), frame->Summe(kaEinnahmen), frame->Summe(kaAusgaben));
  // A build stopped for a close shows nothing: the program is on its way out.
  if (!dlg.BuildStopped())
    dlg.exec();
}
