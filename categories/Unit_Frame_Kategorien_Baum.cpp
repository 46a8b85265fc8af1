/*
 * Builds the tree part of the categories view and runs the commands on a category through the
 * host. Changing the kind tab raises TabGewechselt. Selection changes raise AuswahlGeaendert only
 * while FTreeChangeMode is true; LadeBaum and LeereBaum switch it off while they reset the model.
 * New, edit and delete run under Guarded. They open the category dialog or delete through the
 * host's connection, then ask the host to reload the tree and, after the dialog, select the saved
 * category. A right press on a node selects it before the popup menu opens, and the menu sets its
 * enabled entries from the selection each time it shows.
 */
#include "Unit_Frame_Kategorien_Baum.h"

#include "KSWPopupMenu.h"
#include "KSWRibbonTabsControl.h"
#include "KSWToolBar.h"
#include "KSWTreeView.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_Kategorie.h"
#include "Unit_Frame_Kategorien_Host.h"
#include "Unit_Frame_Kategorien_Teile.h"
#include "Unit_Func_Msg.h"
#include "Unit_Kategorien_Delete.h"
#include "Unit_Kategorien_Details.h"
#include "Unit_Kategorien_Icons.h"
#include "Unit_Kategorien_Model.h"
#include "Unit_Func_Text.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

TKategorienBaum::TKategorienBaum(TKategorienHost *host, TKSWMenuDesigner *designer, QWidget *parent)
  : QWidget(parent), FHost(host)
{
  setMinimumWidth(300);
  auto *box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);

  VCap_Kategorien = KategorienCaption(this, QStringLiteral("Kategorien"));
  box->addWidget(VCap_Kategorien);

  TabsControl_Kategorien = KategorienTabs(this, {QStringLiteral("Aktiva"), QStringLiteral("Passiva"),
                                                 QStringLiteral("Einnahmen"), QStringLiteral("Ausgaben")});
  // The signal is emitted inside RunCommand, so the receiver that rebuilds the tree runs under the
  // same command handling as the Guarded handlers below.
  TabsControl_Kategorien->OnChange = [this](TKSWRibbonTabsControl *) { RunCommand([this] { emit TabGewechselt(); }); };
  box->addWidget(TabsControl_Kategorien);

  Model = new TKategorienModel(this);
  TreeView_Kategorien = new TKSWTreeView(this);
  TreeView_Kategorien->setModel(Model);
  // The user can neither collapse nor expand nodes; LadeBaum expands the whole tree after each
  // load, so every node stays visible.
  TreeView_Kategorien->setItemsExpandable(false);
  TreeView_Kategorien->setExpandsOnDoubleClick(false);
  TreeView_Kategorien->setContextMenuPolicy(Qt::CustomContextMenu);
  // Mouse presses on the viewport reach eventFilter first, so a right press can select its node
  // before the context menu opens.
  TreeView_Kategorien->viewport()->installEventFilter(this);
  connect(TreeView_Kategorien->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          Guarded(this, &TKategorienBaum::TreeView_KategorienChange));
  box->addWidget(TreeView_Kategorien, 1);

  ToolBar_Tree = KategorienToolBar(this, designer);
  TB_Tree_Add = KategorienToolButton(ToolBar_Tree, KategorienIconAdd(), QStringLiteral("Hinzufügen"),
                                     QStringLiteral("Neue Kategorie hinzufügen (Strg+N)"));
  ToolBar_Tree->addSeparator();
  TB_Tree_Edit = KategorienToolButton(ToolBar_Tree, KategorienIconEdit(), QStringLiteral("Bearbeiten"),
                                      QStringLiteral("Gewählte Kategorie bearbeiten (Strg+B)"));
  ToolBar_Tree->addSeparator();
  TB_Tree_Delete = KategorienToolButton(ToolBar_Tree, KategorienIconDelete(), QStringLiteral("Löschen"),
                                        QStringLiteral("Gewählte Kategorie löschen"));
  // Add always starts a new main category, whatever is selected.
  connect(TB_Tree_Add, &QAction::triggered, this, Guarded([this] { KategorieBearbeiten(kmNewKategorie); }));
  connect(TB_Tree_Edit, &QAction::triggered, this, Guarded(this, &TKategorienBaum::TB_Tree_EditClick));
  connect(TB_Tree_Delete, &QAction::triggered, this, Guarded(this, &TKategorienBaum::TB_Tree_DeleteClick));
  box->addWidget(ToolBar_Tree);

  BuildMenu(designer);
}

void TKategorienBaum::BuildMenu(TKSWMenuDesigner *designer)
{
  PopupMenu_Kategorien = new TKSWPopupMenu(this);
  PopupMenu_Kategorien->SetMenuDesigner(designer);
  Popup_Tree_Kategorie_New = PopupMenu_Kategorien->addAction(KategorienIconAdd(), QStringLiteral("&Neue Kategorie"));
  Popup_Tree_Unterkat_New = PopupMenu_Kategorien->addAction(QStringLiteral("Neue &Unterkategorie"));
  PopupMenu_Kategorien->addSeparator();
  Popup_Tree_Edit = PopupMenu_Kategorien->addAction(KategorienIconEdit(), QStringLiteral("Kategorie &bearbeiten"));
  PopupMenu_Kategorien->addSeparator();
  Popup_Tree_Delete = PopupMenu_Kategorien->addAction(KategorienIconDelete(), QStringLiteral("Kategorie &löschen"));
  connect(Popup_Tree_Kategorie_New, &QAction::triggered, this, Guarded([this] { KategorieBearbeiten(kmNewKategorie); }));
  connect(Popup_Tree_Unterkat_New, &QAction::triggered, this, Guarded([this] { KategorieBearbeiten(kmNewUnterkat); }));
  connect(Popup_Tree_Edit, &QAction::triggered, this, Guarded(this, &TKategorienBaum::TB_Tree_EditClick));
  connect(Popup_Tree_Delete, &QAction::triggered, this, Guarded(this, &TKategorienBaum::TB_Tree_DeleteClick));
  // The enabled states are worked out again each time the menu opens, from the selection at that
  // moment.
  connect(PopupMenu_Kategorien, &QMenu::aboutToShow, this, &TKategorienBaum::PopupMenu_KategorienPopup);
  connect(TreeView_Kategorien, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    // The position arrives in viewport coordinates, so it is mapped to global coordinates for
    // exec.
    PopupMenu_Kategorien->exec(TreeView_Kategorien->viewport()->mapToGlobal(pos));
  });
}

void TKategorienBaum::SetFarbe(const QColor &color)
{
  SetTextColor(TreeView_Kategorien, QPalette::Text, color);
}

void TKategorienBaum::LadeBaum()
{
  // Puts the old value back whatever happens, also when reading the rows fails.
  const QScopedValueRollback<bool> guard(FTreeChangeMode, false);
  // The kind comes from the tab index. A kind of kaNone or a missing connection gives an empty
  // tree and no read.
  const TKategorieArt art = IndexToKategorieArt(TabsControl_Kategorien->TabIndex());
  Database *db = FHost->Connection();
  if (art == kaNone || !db) {
    LeereBaum();
    return;
  }
  // One reset for the new tree; a failing read leaves the tree empty rather than stale.
  QList<TKategorieKnoten> baum;
  try {
    baum = LadeKategorieBaum(*db, art);
  } catch (...) {
    LeereBaum();
    // After emptying the tree the error is thrown on, so the guard around the command reports it.
    throw;
  }
  Model->SetBaum(std::move(baum));
  // Needed on each load because the tree does not let the user expand nodes.
  TreeView_Kategorien->expandAll();
}

void TKategorienBaum::LeereBaum()
{
  // Clearing the model drops the selection; with the flag off, that drop does not raise
  // AuswahlGeaendert.
  const QScopedValueRollback<bool> guard(FTreeChangeMode, false);
  Model->Clear();
}

QModelIndex TKategorienBaum::SelectedNode() const
{
  const QModelIndexList selected = TreeView_Kategorien->selectionModel()->selectedIndexes();
  // Of several selected indexes, the first counts; an empty selection gives an invalid index.
  return selected.isEmpty() ? QModelIndex() : selected.first();
}

const TKategorieData *TKategorienBaum::AktuelleDaten() const
{
  // May be null, for example when nothing is selected; every caller in this file checks for that.
  return Model->Daten(SelectedNode());
}

QString TKategorienBaum::GetAktuelleKategorieID() const
{
  const TKategorieData *data = AktuelleDaten();
  return data ? data->KategorieID : QString();
}

QString TKategorienBaum::GetKategorieName() const
{
  const QModelIndex node = SelectedNode();
  if (!node.isValid())
    return QString();
  // A top-level node's parent index is invalid, so its data is an empty string and only the node's
  // own text counts. A node "Tanken" under "Auto" gives "Auto:Tanken".
  return KategorieAnzeigeName(node.parent().data().toString(), node.data().toString());
}

QModelIndex TKategorienBaum::SucheHauptkategorie(const QString &aKategorieID) const
{
  return Model->SucheHauptkategorie(aKategorieID);
}

void TKategorienBaum::WaehleKategorie(const QString &aKategorieID)
{
  // An identifier not in the tree leaves the selection unchanged.
  const QModelIndex node = Model->SucheKategorie(aKategorieID);
  if (!node.isValid())
    return;
  // Because the flag is true again here, this selection raises AuswahlGeaendert and the details
  // load.
  TreeView_Kategorien->setCurrentIndex(node);
  TreeView_Kategorien->scrollTo(node);
}

void TKategorienBaum::TreeView_KategorienChange()
{
  if (FTreeChangeMode)
    emit AuswahlGeaendert();
}

bool TKategorienBaum::eventFilter(QObject *watched, QEvent *event)
{
  // Returning true swallows the press, so the tree view never sees it.
  if (watched == TreeView_Kategorien->viewport() && event->type() == QEvent::MouseButtonPress)
    return TreeView_KategorienMouseDown(static_cast<QMouseEvent *>(event));
  return QWidget::eventFilter(watched, event);
}

bool TKategorienBaum::TreeView_KategorienMouseDown(QMouseEvent *event)
{
  // A press on empty space leaves the selection as it is; the tree itself keeps that rule.
  const QModelIndex node = TreeView_Kategorien->indexAt(event->position().toPoint());
  // Left presses and presses on empty space go on to the tree unchanged.
  if (!node.isValid() || event->button() != Qt::RightButton)
    return false;
  // The node under the mouse becomes the selected one before its menu opens.
  if (!TreeView_Kategorien->selectionModel()->isSelected(node))
    TreeView_Kategorien->setCurrentIndex(node);
  // The right press on a node is consumed after it selects the node. The menu itself comes from
  // customContextMenuRequested.
  return true;
}

void TKategorienBaum::PopupMenu_KategorienPopup()
{
  const QModelIndex node = SelectedNode();
  // A new subcategory is offered only under a main category. Delete needs a selected node. Edit is
  // checked later, in TB_Tree_EditClick.
  Popup_Tree_Unterkat_New->setEnabled(Model->IstHauptkategorie(node));
  Popup_Tree_Delete->setEnabled(node.isValid());
}

void TKategorienBaum::UpdateButtons()
{
  const bool node = SelectedNode().isValid();
  // Add is never disabled here. Edit and delete follow whether a node is selected.
  SetEnabledIfDiffers(TB_Tree_Edit, node);
  SetEnabledIfDiffers(TB_Tree_Delete, node);
}

void TKategorienBaum::KategorieBearbeiten(TKategorieMode aMode)
{
  QString id, parent;
  // A new main category opens the dialog with an empty id and parent. A new subcategory passes the
  // selected category as id and an empty parent. Edit passes the category and its UnterkatID.
  if (aMode != kmNewKategorie && SelectedNode().isValid()) {
    const TKategorieData *data = AktuelleDaten();
    if (!data)
      return;
    id = data->KategorieID;
    parent = aMode == kmNewUnterkat ? QString() : data->UnterkatID;
  }
  // The kind comes from the current tab, so the dialog works on the kind shown.
  TDLG_Kategorie dlg(nullptr, FHost->Connection(), IndexToKategorieArt(TabsControl_Kategorien->TabIndex()), aMode, id,
                     parent);
  if (dlg.exec() != QDialog::Accepted)
    return;
  // The reload leaves no node selected, so the saved category is selected again afterwards.
  FHost->KategorienNeuLaden();
  WaehleKategorie(dlg.GetKategorieID());
}

int TKategorienBaum::TabIndex() const
{
  return TabsControl_Kategorien->TabIndex();
}

void TKategorienBaum::SetTabIndex(int index)
{
  TabsControl_Kategorien->SetTabIndex(index);
}

void TKategorienBaum::TasteNeu()
{
  // Same check as a click on the button, so the key does nothing while the button is disabled.
  if (TB_Tree_Add->isEnabled())
    TB_Tree_Add->trigger();
}

void TKategorienBaum::TasteBearbeiten()
{
  if (TB_Tree_Edit->isEnabled())
    TB_Tree_Edit->trigger();
}

void TKategorienBaum::TB_Tree_EditClick()
{
  if (SelectedNode().isValid())
    KategorieBearbeiten(kmEditKategorie);
}

int TKategorienBaum::KategorieLoeschen(const QString &aKategorieID)
{
  // A blank identifier stops before any question or deletion.
  if (IsBlank(aKategorieID))
    return 1;
  const TMsgButton answer = ShowMsg(QStringLiteral("Sollen alle Buchungen der gewählten Kategorie ebenfalls gelöscht werden?"),
                                    mtConfirmation, msQuestion, mbYes | mbNo | mbCancel);
  // Cancel, or closing the message, counts as cancelled. Yes passes true to LoescheKategorie and
  // No passes false; that flag is the question's answer about deleting the bookings too.
  if (answer != mbYes && answer != mbNo)
    return 2;
  // One transaction: a failing statement leaves the asset book as it was and reaches the
  // general error display.
  LoescheKategorie(*FHost->Connection(), aKategorieID, answer == mbYes);
  return 0;
}

void TKategorienBaum::TB_Tree_DeleteClick()
{
  if (!SelectedNode().isValid())
    return;
  const TKategorieData *data = AktuelleDaten();
  // Missing data becomes an empty identifier, which KategorieLoeschen answers with 1, so the user
  // sees the error message.
  switch (KategorieLoeschen(data ? data->KategorieID : QString())) {
  // Only a deletion reloads the tree; a cancel (2) changes nothing.
  case 0: FHost->KategorienNeuLaden(); break;
  case 1: ShowError(QStringLiteral("Fehler beim Löschen der Kategorie!")); break;
  default: break;
  }
}
