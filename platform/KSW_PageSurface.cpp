/*
 * Records every printout into one of two page documents and replays it on a printer or into a PDF.
 * A build runs BeginDoc, then drawing calls and NewPage, then EndDoc or AbortDoc. While direct
 * printing is off, the records replace the previewed pages and each new page emits Changed. While
 * it is on, they go to a separate print document that EndDoc hands to the printer and then
 * empties. FInDoc gates every drawing call, FBusy spans building and printing, and FCancel turns
 * the next NewPage into TWorkStopped.
 */
#include "KSW_PageSurface.h"

#include "KSW_PageFonts.h"
#include "KSW_PrintJob.h"
#include "KSW_PrinterObjects.h"
#include "KSW_Printers.h"
#include "KSW_Signals.h"
#include "Unit_SaveFile.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QtMath>

namespace {
const QPageSize A4(QPageSize::A4);

// Converts a paper size to hundredths of a millimetre, for example A4's 210 x 297 mm to 21000 x
// 29700, with width and height swapped for landscape.
QSize PaperInPageUnits(const QPageSize &size, QPageLayout::Orientation orientation)
{
  const QSizeF mm = size.size(QPageSize::Millimeter);
  const QSize units(qRound(mm.width() * 100), qRound(mm.height() * 100));
  return orientation == QPageLayout::Landscape ? units.transposed() : units;
}
}  // namespace

TPageSurface::TPageSurface(QObject *parent) : QObject(parent)
{
  FPreview.SetPaperSize(PaperInPageUnits(A4, FOrientation));
}

TPageSurface::~TPageSurface() = default;

void TPageSurface::SetPrinter(QPrinter *printer)
{
  FPrinter = printer;
}

QPageLayout::Orientation TPageSurface::Orientation() const
{
  // The printer's layout holds the orientation while one is set, so the two setters never
  // disagree.
  return FPrinter ? FPrinter->pageLayout().orientation() : FOrientation;
}

void TPageSurface::SetOrientation(QPageLayout::Orientation orientation)
{
  if (FPrinter)
    FPrinter->setPageOrientation(orientation);
  else
    FOrientation = orientation;
}

bool TPageSurface::PrinterInstalled() const
{
  return HasPrinter();
}

QSize TPageSurface::CurrentPaper() const
{
  if (FPrinter) {
    // A printer without a valid page size falls through to A4.
    const QPageLayout layout = FPrinter->pageLayout();
    if (layout.pageSize().isValid())
      return PaperInPageUnits(layout.pageSize(), layout.orientation());
  }
  return PaperInPageUnits(A4, Orientation());
}

int TPageSurface::PageWidth() const
{
  // Outside a document this is always the preview's paper; inside one it is the paper of the
  // document being built.
  return (FInDoc ? FDirectPrint ? FPrintDoc : FPreview : FPreview).PaperSize().width();
}

int TPageSurface::PageHeight() const
{
  return (FInDoc ? FDirectPrint ? FPrintDoc : FPreview : FPreview).PaperSize().height();
}

int TPageSurface::PageCount() const
{
  const TPageDocument &doc = FInDoc && FDirectPrint ? FPrintDoc : FPreview;
  // While building, the last page is still being drawn and is not counted: after three AddPage
  // calls this returns 2.
  return FInDoc ? std::max(0, doc.Count() - 1) : doc.Count();
}

void TPageSurface::BeginDoc()
{
  FBusy = true;
  FInDoc = true;
  FCancel = false;
  // BeginDocument is emitted before the target is cleared, so listeners see it before any page
  // changes.
  emit BeginDocument();
  TPageDocument &doc = Target();
  // The paper is read from the printer each time a document begins, so orientation or printer
  // changes take effect here.
  doc.Clear();
  doc.SetPaperSize(CurrentPaper());
  if (!FDirectPrint)
    emit Changed();
  StartPage();
}

void TPageSurface::StartPage()
{
  Target().AddPage();
  RaiseNewPage();
  if (!FDirectPrint)
    emit Changed();
}

void TPageSurface::NewPage()
{
  // The cancel check comes first, so a build stops at its next page break even before the new page
  // is added.
  if (FCancel)
    throw TWorkStopped();
  if (FInDoc)
    StartPage();
}

void TPageSurface::AbortDoc()
{
  if (!FInDoc)
    return;
  FInDoc = false;
  FCancel = false;
  // Only the print document is dropped; the previewed pages drawn so far stay visible.
  FPrintDoc.Clear();
  FBusy = false;
  emit EndDocument();
}

void TPageSurface::EndDoc()
{
  if (!FInDoc)
    return;
  FInDoc = false;
  FCancel = false;
  if (FDirectPrint) {
    // Swapping into a local leaves FPrintDoc empty whether printing succeeds or throws.
    TPageDocument doc;
    std::swap(doc, FPrintDoc);
    try {
      Print(doc);
    } catch (...) {
      FBusy = false;
      emit EndDocument();
      throw;
    }
  }
  FBusy = false;
  emit EndDocument();
}

void TPageSurface::Print(const TPageDocument &doc)
{
  emit BeforePrint();
  // The guard emits AfterPrint on every exit, including each throw below.
  const auto after = qScopeGuard([this] { emit AfterPrint(); });
  const QString name = FPrinter ? PrinterObjectName(FPrinter) : QString();
  const QString missing = PrinterMissingReason(name);
  if (!missing.isEmpty())
    throw TPrintError(missing);
  if (QPrinterInfo::printerInfo(name).isNull() || !FPrinter->isValid())
    throw TPrintError(PrinterGoneText(name));
  FPrinter->setDocName(FTitle);
  FPrinter->setCreator(FCreator);
  // Full-page mode puts the painter's origin at the paper corner, which PaintDocument expects.
  FPrinter->setFullPage(true);
  FPrinter->setOutputFormat(QPrinter::NativeFormat);
  // Created before painting so it notes the newest job already on the queue; Failure afterwards
  // only blames a newer one.
  const TPrintJobWatch job(name);
  PaintDocument(doc, *FPrinter, FPrinter->resolution());
  const QString failure = job.Failure();
  if (!failure.isEmpty())
    throw TPrintError(failure);
}

void TPageSurface::PaintDocument(const TPageDocument &doc, QPagedPaintDevice &device, int resolution)
{
  QPainter painter;
  if (!painter.begin(&device))
    throw TPrintError(QStringLiteral("Der Druck konnte nicht gestartet werden."));
  // Page units are hundredths of a millimetre and an inch is 2540 of them, so at 600 dpi one page
  // unit is 600 / 2540 ≈ 0.236 device dots.
  const double scale = resolution / 2540.0;
  for (int i = 0; i < doc.Count(); ++i) {
    // The device starts on its first page; every later page needs newPage, and a refusal there
    // ends the print.
    if (i > 0 && !device.newPage())
      throw TPrintError(QStringLiteral("Der Druck wurde abgebrochen."));
    // Save and restore keep each page's scale from stacking on the previous one.
    painter.save();
    painter.scale(scale, scale);
    doc.Paint(painter, i);
    painter.restore();
  }
  if (!painter.end())
    throw TPrintError(QStringLiteral("Der Druck konnte nicht abgeschlossen werden."));
}

bool TPageSurface::SaveAsPdf(const QString &fileName, QString *error) const
{
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error)
      *error = file.errorString();
    return false;
  }
  {
    // The writer lives in its own scope so it finishes the PDF before the file is committed.
    QPdfWriter writer(&file);
    const QSize paper = FPreview.PaperSize();
    const QSizeF mm(paper.width() / 100.0, paper.height() / 100.0);
    // The page size is given upright with the orientation set separately. For example, 29700 x
    // 21000 units becomes 210 x 297 mm with Landscape, which again yields a 297 mm wide page.
    const bool landscape = mm.width() > mm.height();
    writer.setPageLayout(QPageLayout(QPageSize(landscape ? mm.transposed() : mm, QPageSize::Millimeter),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    // At 1200 dpi the painter scale is 1200 / 2540 ≈ 0.47 dots per page unit.
    writer.setResolution(1200);
    writer.setTitle(FTitle);
    writer.setCreator(FCreator);
    try {
      PaintDocument(FPreview, writer, writer.resolution());
    } catch (const TPrintError &e) {
      if (error)
        *error = e.Message();
      // Cancelling the save file leaves whatever was under the name untouched.
      file.cancelWriting();
      return false;
    }
  }
  return CommitWhole(file, error);
}

void TPageSurface::FillRect(int left, int top, int right, int bottom)
{
  // A cleared brush draws nothing, and so does an empty or inverted rectangle; right and bottom
  // are exclusive, so left 100 and right 300 give a width of 200.
  if (!FInDoc || Brush.Clear || right <= left || bottom <= top)
    return;
  Target().AddFill(QRect(left, top, right - left, bottom - top), Brush.Color);
}

void TPageSurface::DrawLine(const QPoint &from, const QPoint &to)
{
  if (FInDoc && Pen.Style != Qt::NoPen)
    Target().AddLine(from, to, Pen);
}

void TPageSurface::TextOut(int x, int y, const QString &text)
{
  // A cleared brush means no background box behind the text.
  if (FInDoc && !text.isEmpty())
    Target().AddText(QPoint(x, y), text, Font, Brush.Clear ? nullptr : &Brush.Color);
}

int TPageSurface::TextWidth(const QString &text)
{
  // Measured with the same page-unit metrics that every replay draws with, rounded to whole page
  // units.
  return qRound(PageFontMetrics(Font).horizontalAdvance(text));
}

int TPageSurface::TextHeight(const QString &)
{
  // Rounded up, so a line never gets less room than the font needs.
  return qCeil(PageFontMetrics(Font).height());
}

void TPageSurface::TextRect(int left, int top, int right, int bottom, const QString &text, TCanvasAlign align)
{
  if (FInDoc && !text.isEmpty() && right > left && bottom > top)
    Target().AddTextBox(QRect(left, top, right - left, bottom - top), text, Font, align);
}
