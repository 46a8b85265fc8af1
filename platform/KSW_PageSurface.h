#pragma once
// The page surface of every printout: a document of recorded pages on the paper of the chosen
// printer (A4 without one), shown by the page view and its thumbnails, printed directly to a printer
// under a job title, or saved as a PDF. Layout code draws on it through TPageCanvas.

#include "KSW_PageCanvas.h"
#include "KSW_PageDocument.h"
#include "Unit_UserError.h"

#include <QObject>
#include <QPageLayout>

class QPagedPaintDevice;
class QPrinter;

// A printer that cannot be opened or vanished; the text is the message for the user.
class TPrintError : public UserError {
public:
  explicit TPrintError(const QString &message) : UserError(message) {}
  QString Message() const { return Sentence(); }
};

class TPageSurface : public QObject, public TPageCanvas {
  Q_OBJECT
public:
  explicit TPageSurface(QObject *parent = nullptr);
  ~TPageSurface() override;

  // Paper and orientation come from this printer; without one A4 in the surface's own orientation.
  void SetPrinter(QPrinter *printer);
  QPrinter *Printer() const { return FPrinter; }
  // Orientation of the printer (or of the surface without one); takes effect at the next BeginDoc.
  QPageLayout::Orientation Orientation() const;
  void SetOrientation(QPageLayout::Orientation orientation);

  QString Title() const { return FTitle; }  // print job title and PDF document title
  void SetTitle(const QString &title) { FTitle = title; }
  QString PdfCreator() const { return FCreator; }
  void SetPdfCreator(const QString &creator) { FCreator = creator; }

  // While on, a document goes to the printer at EndDoc instead of replacing the previewed pages.
  bool DirectPrint() const { return FDirectPrint; }
  void SetDirectPrint(bool on) { FDirectPrint = on; }
  // Building or printing.
  bool IsBusy() const { return FBusy; }
  // Asks the running build to stop: the next NewPage throws TWorkStopped, and the build's own
  // clean-up ends the document. BeginDoc clears the request.
  void CancelBuild() { FCancel = FInDoc; }

  // The previewed pages.
  const TPageDocument &Document() const { return FPreview; }
  int Pages() const { return FPreview.Count(); }
  bool PrinterInstalled() const;

  // TPageCanvas
  int PageWidth() const override;
  int PageHeight() const override;
  int PageCount() const override;
  void BeginDoc() override;
  // Throws TWorkStopped after CancelBuild.
  void NewPage() override;
  // With direct printing on, prints the pages; throws TPrintError when the printer fails.
  void EndDoc() override;
  // Ends a document after a failure: nothing is printed, the pages drawn so far stay.
  void AbortDoc() override;
  void FillRect(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, const QString &text) override;
  int TextWidth(const QString &text) override;
  int TextHeight(const QString &text) override;
  void TextRect(int left, int top, int right, int bottom, const QString &text, TCanvasAlign align) override;

  // Saves the previewed pages; false with the reason in error when the file cannot be written
  // (nothing is left under the name then).
  bool SaveAsPdf(const QString &fileName, QString *error = nullptr) const;
  // Draws a document onto a paint device whose origin is the paper's corner (tests, the benchmark).
  static void PaintDocument(const TPageDocument &doc, QPagedPaintDevice &device, int resolution);

signals:
  void BeginDocument();
  void EndDocument();
  void BeforePrint();
  void AfterPrint();
  // Pages added or replaced.
  void Changed();

protected:
  void DrawLine(const QPoint &from, const QPoint &to) override;

private:
  TPageDocument &Target() { return FDirectPrint ? FPrintDoc : FPreview; }
  QSize CurrentPaper() const;
  void StartPage();
  void Print(const TPageDocument &doc);

  QPrinter *FPrinter = nullptr;
  QPageLayout::Orientation FOrientation = QPageLayout::Portrait;
  QString FTitle;
  QString FCreator = QStringLiteral("Tallivo");
  bool FDirectPrint = false;
  bool FBusy = false;
  bool FInDoc = false;
  bool FCancel = false;
  TPageDocument FPreview;
  TPageDocument FPrintDoc;
};
