#pragma once
// The tree part of the categories view: caption, kind tabs, the category tree of the chosen kind
// with its tool bar and popup menu, and the commands on a category (new, edit, delete).

#include "Unit_Var.h"

#include <QModelIndex>
#include <QWidget>

class QAction;
class QMouseEvent;
class TKategorienHost;
class TKategorienModel;
class TKSWMenuDesigner;
class TKSWPopupMenu;
class TKSWRibbonTabsControl;
class TKSWToolBar;
class TKSWTreeView;
class TVistaGradPanel;

class TKategorienBaum : public QWidget {
  Q_OBJECT
public:
  TKategorienBaum(TKategorienHost *host, TKSWMenuDesigner *designer, QWidget *parent = nullptr);

  // Builds the tree of the selected tab's kind anew; no node is selected afterwards.
  void LadeBaum();
  void LeereBaum();
  void SetFarbe(const QColor &color);
  // The kind tab; choosing one always raises TabGewechselt, even the one already chosen.
  int TabIndex() const;
  void SetTabIndex(int index);

  QModelIndex SelectedNode() const;
  const TKategorieData *AktuelleDaten() const;
  QString GetAktuelleKategorieID() const;
  // "Haupt:Unter" for a subcategory, the name for a main category, empty without a selection.
  QString GetKategorieName() const;
  QModelIndex SucheHauptkategorie(const QString &aKategorieID) const;
  void WaehleKategorie(const QString &aKategorieID);

  void KategorieBearbeiten(TKategorieMode aMode);
  // 0 deleted, 1 nothing to delete (empty identifier), 2 cancelled by the user.
  int KategorieLoeschen(const QString &aKategorieID);
  void TB_Tree_EditClick();
  void TB_Tree_DeleteClick();
  // The keys for new and edit run the tool-bar command while its button is enabled.
  void TasteNeu();
  void TasteBearbeiten();
  void PopupMenu_KategorienPopup();
  // Enabled states of the tree's buttons (the view's timer).
  void UpdateButtons();

  TVistaGradPanel *VCap_Kategorien;
  TKSWRibbonTabsControl *TabsControl_Kategorien;
  TKSWTreeView *TreeView_Kategorien;
  TKategorienModel *Model;
  TKSWToolBar *ToolBar_Tree;
  QAction *TB_Tree_Add;
  QAction *TB_Tree_Edit;
  QAction *TB_Tree_Delete;
  TKSWPopupMenu *PopupMenu_Kategorien;
  QAction *Popup_Tree_Kategorie_New;
  QAction *Popup_Tree_Unterkat_New;
  QAction *Popup_Tree_Edit;
  QAction *Popup_Tree_Delete;

  // False while the tree is rebuilt: a selection change then loads nothing.
  bool FTreeChangeMode = true;

signals:
  // The user chose another kind tab.
  void TabGewechselt();
  // Another node is selected (only while FTreeChangeMode is true).
  void AuswahlGeaendert();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void BuildMenu(TKSWMenuDesigner *designer);
  bool TreeView_KategorienMouseDown(QMouseEvent *event);
  void TreeView_KategorienChange();

  TKategorienHost *FHost;
};
