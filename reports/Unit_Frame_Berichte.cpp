/*
 * Hosts the report view: the options panel, the page surface, a preview with a thumbnail strip,
 * and a toolbar for zoom, print and PDF. A new book or changed options call ErstelleBericht, which
 * draws the header and rows onto the surface; a request that arrives during a build is remembered
 * and run once afterwards. FBerichtFertig records whether the preview holds a complete report and,
 * with the page count and printer, decides whether print and save are enabled. Printing runs the
 * same build with the surface in direct-print mode.
 */
#include "Unit_Frame_Berichte.h"

#include "KSWMenuDesigner.h"
#include "KSWToolBar.h"
#include "KSWViewToolBar.h"
#include "KSW_PageSurface.h"
#include "KSW_PdfSave.h"
#include "KSW_PreviewIcons.h"
#include "KSW_PreviewZoomButtons.h"
#include "KSW_PrintPreview.h"
#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "KSW_Signals.h"
#include "KSW_ThumbnailPreview.h"
#include "Unit_Bericht_Daten.h"
#include "Unit_Bericht_Layout.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_Printer.h"
#include "Unit_Database.h"
#include "Unit_Frame_Berichte_Optionen.h"
#include "Unit_Func.h"
#include "VistaGradPanel.h"
#include "VistaViewCaption.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPrinter>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {
// Copies the stored settings into a report choice, field by field.
TBerichtAuswahl AuswahlAusEinstellungen(const TBerichtEinstellungen &e)
{
  TBerichtAuswahl a;
  a.Buchungsart = e.Buchungsart;
  a.Zeitraum = e.Zeitraum;
  a.Von = e.Von;
  a.Bis = e.Bis;
  return a;
}
}  // namespace

TFrame_Berichte::TFrame_Berichte(QWidget *AOwner, TProgramValues &values) : TViewFrame(AOwner), FValues(values)
{
  BuildLayout();
  PrintPreview_Bericht->SetZoomState(zsWholePage);
  SetZoomButton(TB_Bericht_PageWhole);
  // While the panel is being filled, IsCreateBericht stops any Geaendert signal from starting a
  // build; no book is loaded yet anyway.
  IsCreateBericht = true;
  Panel_Optionen->SetAuswahl(AuswahlAusEinstellungen(FValues.BerichtEinstellungen));
  IsCreateBericht = false;
  VCap_Berichte->SetCaption(QStringLiteral("Berichte"));
  Surface->SetTitle(QStringLiteral("Bericht"));
  UpdatePrintButton();
}

TFrame_Berichte::~TFrame_Berichte()
{
  // Writes the choice back into the program values; Von and Bis are cut to their first 10
  // characters.
  const TBerichtAuswahl a = Panel_Optionen->Auswahl();
  TBerichtEinstellungen &e = FValues.BerichtEinstellungen;
  e.Buchungsart = a.Buchungsart;
  e.Zeitraum = a.Zeitraum;
  e.Von = a.Von.left(10);
  e.Bis = a.Bis.left(10);
}

void TFrame_Berichte::BuildLayout()
{
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  setFont(arial);
  auto *main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);

  VCap_Berichte = CreateViewCaption(this, QString());
  main->addWidget(VCap_Berichte);

  auto *body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  Surface = new TPageSurface(this);
  Surface->SetPdfCreator(QStringLiteral("Tallivo"));
  Surface->SetPrinter(PrinterObject(FValues.PrinterName));
  ThumbnailPreview_Bericht = new TThumbnailPreview(this);
  ThumbnailPreview_Bericht->setFixedWidth(148);
  ThumbnailPreview_Bericht->SetZoom(15);
  ThumbnailPreview_Bericht->MarkerColor = QColor(0x67, 0x9C, 0xAD);
  Panel_Split = new QWidget(this);
  Panel_Split->setFixedWidth(5);
  PrintPreview_Bericht = new TPrintPreview(this);
  PrintPreview_Bericht->PaperBorderColor = QColor(0x85, 0x95, 0xA3);
  PrintPreview_Bericht->ShadowColor = QColor(0xCE, 0xD3, 0xDB);
  PrintPreview_Bericht->ShadowWidth = 4;
  PrintPreview_Bericht->ScrollMargin = 10;
  PrintPreview_Bericht->SetZoomStep(10);
  PrintPreview_Bericht->SetSurface(Surface);
  // The thumbnails attach only after the preview has its surface, because SetPreview connects the
  // surface's signals only when one is present.
  ThumbnailPreview_Bericht->SetPreview(PrintPreview_Bericht);
  Panel_Optionen = new TBerichteOptionen(this);
  body->addWidget(ThumbnailPreview_Bericht);
  body->addWidget(Panel_Split);
  body->addWidget(PrintPreview_Bericht, 1);
  body->addWidget(Panel_Optionen);
  main->addLayout(body, 1);

  KSWMenuDesigner_Bericht = new TKSWMenuDesigner(this);
  ToolBar_Bericht = CreateViewToolBar(this, KSWMenuDesigner_Bericht);
  auto add = [this](TPreviewIcon icon, const QString &text, const QString &hint, bool checkable) {
    QAction *a = ToolBar_Bericht->addAction(PreviewIcon(icon), text);
    a->setToolTip(hint);
    a->setCheckable(checkable);
    return a;
  };
  TB_Bericht_PageWidth = add(TPreviewIcon::PageWidth, QStringLiteral("Breite"), QStringLiteral("An Fensterbreite anpassen"), true);
  TB_Bericht_PageHeight = add(TPreviewIcon::PageHeight, QStringLiteral("Höhe"), QStringLiteral("An Fensterhöhe anpassen"), true);
  TB_Bericht_PageWhole = add(TPreviewIcon::PageWhole, QStringLiteral("Fenstergröße"), QStringLiteral("An Fenstergröße anpassen"), true);
  TB_Bericht_ZoomOrg = add(TPreviewIcon::ZoomOrg, QStringLiteral("Keine Anpassung"), QStringLiteral("Keine Anpassung (Strg+A)"), true);
  ToolBar_Bericht->addSeparator();
  TB_Bericht_ZoomIn = add(TPreviewIcon::ZoomIn, QStringLiteral("Verkleinern"), QStringLiteral("Verkleinern"), false);
  TB_Bericht_ZoomOut = add(TPreviewIcon::ZoomOut, QStringLiteral("Vergrößern"), QStringLiteral("Vergrößern"), false);
  ToolBar_Bericht->addSeparator();
  TB_Bericht_Print = add(TPreviewIcon::Print, QStringLiteral("Drucken"), QStringLiteral("Drucken (Strg+D)"), false);
  TB_Bericht_Save = add(TPreviewIcon::Save, QStringLiteral("Speichern"), QStringLiteral("Als PDF-Datei speichern (Strg+S)"), false);
  main->addWidget(ToolBar_Bericht);

  ConnectZoomButtons(ZoomButtons(), PrintPreview_Bericht);
  connect(TB_Bericht_Print, &QAction::triggered, this, Guarded(this, &TFrame_Berichte::TB_Bericht_PrintClick));
  connect(TB_Bericht_Save, &QAction::triggered, this, Guarded(this, &TFrame_Berichte::TB_Bericht_SaveClick));
  connect(Panel_Optionen, &TBerichteOptionen::Geaendert, this, Guarded(this, &TFrame_Berichte::ErstelleBericht));
  // The surface signals while pages are built: nothing thrown in these may pass through the build.
  connect(Surface, &TPageSurface::BeginDocument, this, Guarded(this, &TFrame_Berichte::SurfaceBeginDoc));
  connect(Surface, &TPageSurface::EndDocument, this, Guarded(this, &TFrame_Berichte::SurfaceEndDoc));
  // Shows a wait cursor and disables printing while the surface prints; AfterPrint restores the
  // cursor and recomputes the buttons.
  connect(Surface, &TPageSurface::BeforePrint, this, Guarded([this]() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TB_Bericht_Print->setEnabled(false);
  }));
  connect(Surface, &TPageSurface::AfterPrint, this, Guarded([this]() {
    QApplication::restoreOverrideCursor();
    UpdatePrintButton();
  }));
  connect(Surface, &TPageSurface::Changed, this, Guarded(this, &TFrame_Berichte::SurfaceChange));
}

void TFrame_Berichte::SetZoomButton(QAction *down)
{
  SetZoomButtonDown(ZoomButtons(), down);
}

TZoomButtons TFrame_Berichte::ZoomButtons() const
{
  return {TB_Bericht_PageWidth, TB_Bericht_PageHeight, TB_Bericht_PageWhole, TB_Bericht_ZoomOrg, TB_Bericht_ZoomIn, TB_Bericht_ZoomOut};
}

void TFrame_Berichte::UpdatePrintButton()
{
  // Output only of a report that was built to its end: after a failed or stopped build the page holds
  // no report.
  const bool built = FBerichtFertig && Surface->Pages() > 0;
  const bool on = built && HasPrinter();
  // Only an actual change of state is applied.
  if (TB_Bericht_Print->isEnabled() != on)
    TB_Bericht_Print->setEnabled(on);
  if (TB_Bericht_Save->isEnabled() != built)
    TB_Bericht_Save->setEnabled(built);
}

void TFrame_Berichte::SurfaceBeginDoc()
{
  // A build starts, so printing is off at once. In direct print, save keeps its state, just as
  // FBerichtFertig is left untouched there.
  TB_Bericht_Print->setEnabled(false);
  if (!Surface->DirectPrint())
    TB_Bericht_Save->setEnabled(false);
}

void TFrame_Berichte::SurfaceEndDoc()
{
  UpdatePrintButton();
}

void TFrame_Berichte::SurfaceChange()
{
  if (Surface->IsBusy()) {
    // Let the view repaint while pages are drawn; input waits until the document is done. A close
    // waits meanwhile, and stops the build at its next page.
    if (!LetEventsThrough())
      Surface->CancelBuild();
    return;
  }
  UpdatePrintButton();
}

void TFrame_Berichte::Load(Database &book)
{
  // Stores the book first, because ErstelleBericht reads FSQLConnection.
  TViewFrame::Load(book);
  LadeBericht();
}

void TFrame_Berichte::LadeBericht()
{
  ErstelleBericht();
}

void TFrame_Berichte::ErstelleBericht()
{
  // Draws nothing while the panel is being filled, before a book is open, or once a stop of work
  // is requested.
  if (IsCreateBericht || !FSQLConnection || !FSQLConnection->IsOpen() || WorkStopRequested())
    return;
  if (Surface->IsBusy()) {
    // Asked for while a build runs (a date finished meanwhile): built once that build is done, for
    // the choice as it then stands.
    FNochmal = true;
    return;
  }
  // Runs on every exit from here, a throw included. However many requests arrived during the
  // build, they become a single queued repeat.
  const auto again = qScopeGuard([this] {
    if (!FNochmal)
      return;
    FNochmal = false;
    // The repeat is queued so the new build starts from the event loop rather than nested inside
    // this call.
    QMetaObject::invokeMethod(this, Guarded(this, &TFrame_Berichte::ErstelleBericht), Qt::QueuedConnection);
  });
  const TBerichtAuswahl a = Panel_Optionen->Auswahl();
  const QDate heute = Today();
  Database *db = FSQLConnection;
  // Caption and header come first: a failing query leaves them showing what was asked for.
  const TBerichtDaten kopf = BerichtKopf(db->Path(), a, heute);
  VCap_Berichte->SetCaption(kopf.Caption);
  // The report is portrait; the surface's orientation goes back when the build ends, also after a failure.
  const QPageLayout::Orientation before = Surface->Orientation();
  Surface->SetOrientation(QPageLayout::Portrait);
  const auto restore = qScopeGuard([surface = Surface, before] { surface->SetOrientation(before); });
  // In direct print the preview's state is left as it is: FBerichtFertig is neither cleared nor
  // set.
  const bool preview = !Surface->DirectPrint();
  if (preview)
    FBerichtFertig = false;
  // Any error other than TWorkStopped goes on to the caller; in preview mode FBerichtFertig then
  // stays false, so print and save remain off.
  try {
    // The reader refers to db, a and heute on this stack; BaueBericht calls it only within this
    // scope.
    BaueBericht(*Surface, kopf, [&](TBerichtDaten &d) { LeseBerichtZeilen(*db, a, heute, d); });
  } catch (const TWorkStopped &) {
    // The program is closing; the document was ended on the way out.
    return;
  }
  if (preview)
    FBerichtFertig = true;
  UpdatePrintButton();
}

void TFrame_Berichte::OnKeyClicked(TFrameKeyTyp AKeyTyp)
{
  if (AKeyTyp != fkPrint)
    return;
  // The state is checked now, not from the last look of a timer.
  UpdatePrintButton();
  if (TB_Bericht_Print->isEnabled())
    TB_Bericht_PrintClick();
}

void TFrame_Berichte::TB_Bericht_PrintClick()
{
  // The state is checked again here, because both the key and the toolbar button lead to this
  // method.
  if (Surface->IsBusy() || !HasPrinter() || !FBerichtFertig)
    return;
  TDLG_Printer dlg(this, QStringLiteral("Bericht drucken"), FValues);
  if (dlg.exec() != QDialog::Accepted)
    return;
  QString missing;
  // A null printer comes with its reason in missing.
  QPrinter *printer = PrinterForJob(FValues.PrinterName, &missing);
  if (!printer) {
    ShowError(QStringLiteral("Der Bericht konnte nicht gedruckt werden.\n\n") + missing);
    return;
  }
  Surface->SetPrinter(printer);
  // With direct print on, ErstelleBericht sends the build to the printer; the guard turns direct
  // print off on every exit.
  Surface->SetDirectPrint(true);
  const auto off = qScopeGuard([this] { Surface->SetDirectPrint(false); });
  try {
    ErstelleBericht();
  } catch (const TPrintError &e) {
    ShowError(QStringLiteral("Der Bericht konnte nicht gedruckt werden.\n\n") + e.Message());
  }
}

void TFrame_Berichte::TB_Bericht_SaveClick()
{
  // Saves only a finished report that is not being rebuilt; the file name is built from the
  // options panel's kind name.
  if (!Surface->IsBusy() && FBerichtFertig)
    SavePagesAsPdf(*Surface, QStringLiteral("Bericht_") + Panel_Optionen->BuchungsartName());
}
