#pragma once
// The reports view: the asset report of one kind and period, previewed page by page, printed on a
// chosen printer or saved as PDF.

#include "KSW_ViewFrame.h"
#include "Unit_HilfeKontext.h"

struct TZoomButtons;
class QAction;
class TBerichteOptionen;
class TKSWMenuDesigner;
class TKSWToolBar;
class TPageSurface;
class TPrintPreview;
class TThumbnailPreview;
class TVistaGradPanel;
struct TBerichtAuswahl;

class TFrame_Berichte : public TViewFrame {
  Q_OBJECT
public:
  // values: the printer choice and the report's own record, read here and written back when the
  // view goes.
  TFrame_Berichte(QWidget *AOwner, TProgramValues &values);
  ~TFrame_Berichte() override;
  void Load(Database &book) override;
  // Without a book the report stays as it is, and nothing is said.
  void LoadNoBook() override { LadeBericht(); }
  void LadeBericht();
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return hkBerichte; }

  // Builds the report on the surface (preview, or the printer while direct printing is on).
  void ErstelleBericht();
  void TB_Bericht_PrintClick();
  void TB_Bericht_SaveClick();

  TVistaGradPanel *VCap_Berichte;
  TThumbnailPreview *ThumbnailPreview_Bericht;
  QWidget *Panel_Split;
  TPrintPreview *PrintPreview_Bericht;
  TPageSurface *Surface;
  TBerichteOptionen *Panel_Optionen;
  TKSWMenuDesigner *KSWMenuDesigner_Bericht;
  TKSWToolBar *ToolBar_Bericht;
  QAction *TB_Bericht_PageWidth, *TB_Bericht_PageHeight, *TB_Bericht_PageWhole, *TB_Bericht_ZoomOrg,
    *TB_Bericht_ZoomIn, *TB_Bericht_ZoomOut, *TB_Bericht_Print, *TB_Bericht_Save;
  bool IsCreateBericht = false;

private:
  TProgramValues &FValues;
  // The previewed pages hold a report built to its end.
  bool FBerichtFertig = false;
  // A build was asked for while one ran.
  bool FNochmal = false;

  void BuildLayout();
  void SetZoomButton(QAction *down);
  TZoomButtons ZoomButtons() const;
  void UpdatePrintButton();
  void SurfaceBeginDoc();
  void SurfaceEndDoc();
  void SurfaceChange();
};
