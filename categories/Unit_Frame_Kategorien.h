#pragma once
// The categories view: the category tree of the chosen kind at the left, the selected category's
// details at the right with its pictures and documents below them. The frame assembles the parts
// (tree, details, picture strip, document list) and passes between them.

#include "KSW_ViewFrame.h"
#include "Unit_Frame_Kategorien_Host.h"
#include "Unit_HilfeKontext.h"

class QAction;
class QSplitter;
class QTimer;
class TKategorienBaum;
class TKategorienBilder;
class TKategorienDetails;
class TKategorienDokumente;
class TKSWMenuDesigner;
class TKSWRibbonTabsControl;
class TKSWToolBar;

class TFrame_Kategorien : public TViewFrame, public TKategorienHost {
  Q_OBJECT
public:
  // values: the program-wide values the view reads (layout file, currency, documents folder); the
  // currency is read each time details are shown, so a change in the settings shows at once.
  TFrame_Kategorien(QWidget *AOwner, const TProgramValues &values);
  ~TFrame_Kategorien() override;

  // Opens on the assets tab.
  void Load(Database &book) override;
  void LoadNoBook() override;
  void SetKategorieArt(TKategorieArt art);
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return hkKategorien; }

  // What the parts ask of the view.
  Database *Connection() const override { return FSQLConnection; }
  QString GetAktuelleKategorieID() const override;
  void KategorienNeuLaden() override { TabsControl_KategorienChange(); }
  QString DocumentsPath() const override { return FValues.DocumentsPath; }

  // Rebuilds the tree for the selected tab, the details emptied (also after a save or a deletion).
  void TabsControl_KategorienChange();
  // Loads name, total, description, pictures and documents of the selected category.
  void LadeDetails();
  // Empties the details, the picture strip and the document list.
  void LeereDetails();
  void WaehleKategorie(const QString &aKategorieID);
  void Timer1Timer();
  void TabsControl_Bilder_DokumenteChange();
  void TB_Bilder_Dokumente_AddClick();

  TKSWMenuDesigner *KSWMenuDesigner_Kategorien;
  QSplitter *Splitter_Kategorien;
  TKategorienBaum *Panel_Kategorien;
  TKategorienDetails *Panel_Details;
  QWidget *Panel_Bilder_Dokumente;
  TKSWRibbonTabsControl *TabsControl_Bilder_Dokumente;
  TKategorienBilder *Panel_Bilder;
  TKategorienDokumente *Panel_Dokumente;
  TKSWToolBar *ToolBar_Bilder_Dokumente;
  QAction *TB_Bilder_Dokumente_Add;
  QAction *TB_Dokumente_Edit_Separator;
  QAction *TB_Dokumente_Edit;
  QAction *TB_Dokumente_Delete_Separator;
  QAction *TB_Dokumente_Delete;
  QAction *TB_Dokumente_Explore_Separator;
  QAction *TB_Dokumente_Explore;
  QTimer *Timer1;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  const TProgramValues &FValues;

  void BuildBilderDokumente();
  void LeseBreite();

  int FPanelBreite = 300;
  bool FShown = false;
};
