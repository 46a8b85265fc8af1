#pragma once
// The categories view: category tree of the chosen kind, details, pictures and documents.

#include "KSW_ViewFrame.h"

#include <QList>
#include <QPointer>

class QAction;
class QLabel;
class QScrollArea;
class QSplitter;
class QTimer;
class QTreeWidgetItem;
class TBildImage;
class TKSWDsgListView;
class TKSWMenuDesigner;
class TKSWPopupMenu;
class TKSWRibbonTabsControl;
class TKSWToolBar;
class TKSWTreeView;
class TVistaGradPanel;

class TFrame_Kategorien : public TViewFrame {
  Q_OBJECT
public:
  explicit TFrame_Kategorien(QWidget *AOwner);
  ~TFrame_Kategorien() override;

  void SetKategorieArt(TKategorieArt art);
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return 1002; }

  // Tree (the tab change rebuilds it; also called with no sender after a save or a deletion).
  void TabsControl_KategorienChange(QObject *Sender);
  QString GetAktuelleKategorieID() const;
  void KategorieBearbeiten(TKategorieMode aMode);
  // 0 deleted, 1 nothing to delete (empty identifier), 2 cancelled by the user.
  int KategorieLoeschen(const QString &aKategorieID);
  QTreeWidgetItem *SucheHauptkategorie(const QString &aKategorieID) const;
  void WaehleKategorie(const QString &aKategorieID);
  void LeereBaum();

  // Details.
  void LadeDetails();
  void LeereDetails();
  QString GetKategorieName() const;

  // Pictures.
  void BildHinzufuegen();
  void LadeBilder();
  void LeereBilder();
  void BildAnzeigen(TBildImage *aBildImage);
  QList<TBildImage *> FBildImage;

  // Documents.
  void LadeDokumente();
  void LeereDokumente();
  QString GetAktuelleDokumentID() const;
  QString GetAktuelleDokumentDatei() const;
  bool WaehleDokument(const QString &aDokumentID);
  void DokumentBearbeiten(const QString &aDokumentID);
  bool DokumentAusDatenbankOeffnen(const QString &aDokumentID);
  bool DokumentLoeschen(const QString &aDokumentID, bool aMeldung);

  // Event handlers that tests and the menus call as the controls do.
  void Timer1Timer();
  void PopupMenu_KategorienPopup();
  void TB_Tree_EditClick();
  void TB_Tree_DeleteClick();
  void TB_Bilder_Dokumente_AddClick();
  void TabsControl_Bilder_DokumenteChange();
  void ListView_DokumenteDblClick();
  void TB_Dokumente_EditClick();
  void TB_Dokumente_DeleteClick();
  void TB_Dokumente_ExploreClick();
  void PM_Bilder_ViewClick();
  void PM_Bilder_DeleteClick();
  void Panel_DetailsResize();

  // Controls.
  QWidget *Panel_Kategorien;
  TVistaGradPanel *VCap_Kategorien;
  TKSWRibbonTabsControl *TabsControl_Kategorien;
  TKSWTreeView *TreeView_Kategorien;
  TKSWToolBar *ToolBar_Tree;
  QAction *TB_Tree_Add;
  QAction *TB_Tree_Edit;
  QAction *TB_Tree_Delete;
  QSplitter *Splitter_Kategorien;
  QWidget *Panel_Details;
  TVistaGradPanel *VCap_Details;
  QLabel *Label_KategorieName;
  QLabel *Label_Gesamtwert;
  QLabel *Label_Beschreibung;
  QWidget *Panel_Bilder_Dokumente;
  TKSWRibbonTabsControl *TabsControl_Bilder_Dokumente;
  QWidget *Panel_Bilder;
  QScrollArea *ScrollBox_Bilder;
  QWidget *Panel_Dokumente;
  TKSWDsgListView *ListView_Dokumente;
  TKSWToolBar *ToolBar_Bilder_Dokumente;
  QAction *TB_Bilder_Dokumente_Add;
  QAction *TB_Dokumente_Edit_Separator;
  QAction *TB_Dokumente_Edit;
  QAction *TB_Dokumente_Delete_Separator;
  QAction *TB_Dokumente_Delete;
  QAction *TB_Dokumente_Explore_Separator;
  QAction *TB_Dokumente_Explore;
  QTimer *Timer1;
  TKSWMenuDesigner *KSWMenuDesigner_Kategorien;
  TKSWPopupMenu *PopupMenu_Kategorien;
  QAction *Popup_Tree_Kategorie_New;
  QAction *Popup_Tree_Unterkat_New;
  QAction *Popup_Tree_Edit;
  QAction *Popup_Tree_Delete;
  TKSWPopupMenu *PopupMenu_Bilder;
  QAction *PM_Bilder_Add;
  QAction *PM_Bilder_View;
  QAction *PM_Bilder_Delete;

  bool FTreeChangeMode = true;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  // The data of the tree's nodes and the list's rows; a node or row carries its index here.
  QList<TKategorieData> FKategorieDaten;
  QList<TDokumentData> FDokumentDaten;
  // The tile on which the picture menu was opened.
  QPointer<TBildImage> FPopupBild;
  int FPanelBreite = 300;
  bool FShown = false;

  void BuildTreePanel();
  void BuildDetailsPanel();
  void BuildBilderDokumente();
  void BuildMenus();
  QTreeWidgetItem *SelectedNode() const;
  const TKategorieData *NodeData(const QTreeWidgetItem *item) const;
  const TDokumentData *SelectedDokument() const;
  void TreeView_KategorienChange();
  bool TreeView_KategorienMouseDown(QMouseEvent *event);
  bool ListView_DokumenteKeyDown(QKeyEvent *event);
  void ShowBilderPopup(TBildImage *tile, const QPoint &globalPos);
};
