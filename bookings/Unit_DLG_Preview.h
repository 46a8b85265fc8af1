#pragma once
// The print preview of the booking list ("Druckvorschau"): page thumbnails at the left, the page
// view with its zoom buttons, printing on a printer chosen in TDLG_Printer and saving as PDF.

#include "Unit_Buchungen_Druck.h"
#include "Unit_Var.h"

#include <QDialog>

struct TZoomButtons;
class QAction;
class TBuchungenGrid;
class TBuchungenModel;
class TFrame_Buchungen;
class TKSWMenuDesigner;
class TKSWSnapLine;
class TKSWToolBar;
class TPageSurface;
class TPrintPreview;
class TThumbnailPreview;
class TVistaGradPanel;

class TDLG_Preview : public QDialog {
  Q_OBJECT
public:
  // The grid is read, not owned; without one the dialog shows no document. values: the layout file,
  // the currency unit and the printer choice, which the print command may change.
  TDLG_Preview(QWidget *AOwner, TProgramValues &values, const TDruckQuelle *AStringGrid, int ABuchungsartIndex, const QString &AAktivaSumme,
               const QString &APassivaSumme, const QString &AEinnahmenSumme, const QString &AAusgabenSumme);
  ~TDLG_Preview() override;

  QString FTitle;
  bool FDrawPagesCount = true;
  const TDruckQuelle *FStringGrid = nullptr;
  int FBuchungsartIndex = 0;
  QStringList FBuchungsSumme;

  TKSWMenuDesigner *KSWMenuDesigner1;
  TKSWToolBar *ToolBar_Seite;
  QAction *tb_PageWidth;
  QAction *tb_PageHeight;
  QAction *tb_PageWhole;
  QAction *tb_ZoomOrg;
  QAction *tb_ZoomIn;
  QAction *tb_ZoomOut;
  QAction *tb_Print;
  QAction *tb_Save;
  QAction *tb_Help;
  QAction *tb_Close;
  QWidget *Panel_Thumbs;
  TThumbnailPreview *ThumbnailPreview;
  TKSWSnapLine *SnapLine_Themen;
  TPrintPreview *PrintPreview;
  TPageSurface *Surface;
  TVistaGradPanel *VGradPanel_Status_Printer;
  TVistaGradPanel *VGradPanel_Status_Info;

  void tb_PrintClick();
  void tb_SaveClick();
  // Draws the pages onto the surface (the preview, or the printer while direct printing is on).
  void Build();

  void done(int result) override;
  // A build was stopped because the program closes.
  bool BuildStopped() const { return FBuildStopped; }

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  TProgramValues &FValues;
  bool FCloseAfterBuild = false;
  int FCloseResult = QDialog::Rejected;
  bool FBuildStopped = false;
  bool FHasPrinter = false;  // the print system listed printers when the dialog opened

  void BuildLayout();
  void PlacementLesen();
  void PlacementSchreiben();
  void SetZoomButton(QAction *down);
  TZoomButtons ZoomButtons() const;
  void SetStatusPrinter(const QString &name);
  void UpdatePrintButton();
  void PrintPreviewBeginDoc();
  void PrintPreviewEndDoc();
  void PrintPreviewBeforePrint();
  void PrintPreviewAfterPrint();
  void PrintPreviewChange();
};

// The bookings view's grid as the printout reads it: the model's rows under the title row, the
// grid's column widths.
class TBuchungenGridQuelle : public TDruckQuelle {
public:
  TBuchungenGridQuelle(const TBuchungenModel *model, const TBuchungenGrid *grid) : FModel(model), FGrid(grid) {}
  int RowCount() const override;
  int ColCount() const override;
  QString Cell(int col, int row) const override;
  int ColWidth(int col) const override;
  int RowArt(int row) const override;

private:
  const TBuchungenModel *FModel;
  const TBuchungenGrid *FGrid;
};

// The print command of the bookings view: the preview of its list as it is shown.
void ShowBuchungenPreview(TFrame_Buchungen *frame);
