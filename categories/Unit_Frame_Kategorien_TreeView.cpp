// The tree half of the categories view: rebuilding, selection, editor and deletion.

#include "KSWPopupMenu.h"
#include "KSWRibbonTabsControl.h"
#include "KSWTreeView.h"
#include "Unit_DLG_Kategorie.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Kategorien_Tree.h"
#include "Unit_Func_Msg.h"
#include "Unit_Kategorien_Delete.h"
#include "Unit_Kategorien_Text.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

namespace {
// Each kind tab has a fixed text colour; any other index, such as -1 with no tab, gives black.
QColor KindColor(int tabIndex)
{
  switch (tabIndex) {
  case 0: return QColor(30, 84, 27);
  case 1: return QColor(140, 0, 0);
  case 2: return QColor(0, 61, 121);
  case 3: return QColor(100, 50, 0);
  default: return QColor(Qt::black);
  }
}

void SetTextColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
  QPalette pal = w->palette();
  pal.setColor(role, color);
  w->setPalette(pal);
}

// Sets a flag for its lifetime and puts it back whatever happens.
class TFlagGuard {
public:
  TFlagGuard(bool &flag, bool value) : FFlag(flag), FOld(!value) { FFlag = value; }
  ~TFlagGuard() { FFlag = FOld; }

private:
  bool &FFlag;
  bool FOld;
};
}  // namespace

// Rebuilds the tree for the active kind tab and colours the tree and labels to match. Details are
// emptied first, so an empty tree never shows an earlier category's data.
void TFrame_Kategorien::TabsControl_KategorienChange(QObject *Sender)
{
  Q_UNUSED(Sender);
  const int tab = TabsControl_Kategorien->TabIndex();
  const QColor color = KindColor(tab);
  SetTextColor(TreeView_Kategorien, QPalette::Text, color);
  SetTextColor(Label_KategorieName, QPalette::WindowText, color);
  SetTextColor(Label_Gesamtwert, QPalette::WindowText, color);
  LeereDetails();

  // While the guard holds FTreeChangeMode false, selection changes from clearing and refilling
  // make TreeView_KategorienChange return at once instead of loading details, pictures and
  // documents.
  TFlagGuard guard(FTreeChangeMode, false);
  LeereBaum();
  const int art = KategorieArtCodeOfTab(tab);
  // A tab index of -1 gives code 0 and stops here, so the tree stays empty; the code range and a
  // missing connection are checked before any query.
  if (art < 1 || art > 4 || !FSQLConnection)
    return;
  const QList<TKategorieKnoten> baum = LadeKategorieBaum(*FSQLConnection, art);
  // The items are made apart from the tree and handed over in one go.
  QList<QTreeWidgetItem *> items;
  items.reserve(baum.size());
  for (const TKategorieKnoten &knoten : baum) {
    auto *item = new QTreeWidgetItem;
    item->setText(0, knoten.Daten.Bezeichnung);
    // The user data is the row's index in FKategorieDaten. For example, main A with two children
    // followed by main B gives A=0, its children 1 and 2, and B=3.
    item->setData(0, Qt::UserRole, int(FKategorieDaten.size()));
    FKategorieDaten.append(knoten.Daten);
    for (const TKategorieData &unter : knoten.Unterkategorien) {
      auto *child = new QTreeWidgetItem(item);
      child->setText(0, unter.Bezeichnung);
      child->setData(0, Qt::UserRole, int(FKategorieDaten.size()));
      FKategorieDaten.append(unter);
    }
    items.append(item);
  }
  // Updates are off while the items are added and expanded, so the widget repaints once instead of
  // at each step.
  TreeView_Kategorien->setUpdatesEnabled(false);
  TreeView_Kategorien->addTopLevelItems(items);
  TreeView_Kategorien->expandAll();
  TreeView_Kategorien->setUpdatesEnabled(true);
}

void TFrame_Kategorien::LeereBaum()
{
  TreeView_Kategorien->setUpdatesEnabled(false);
  // The items go before FKategorieDaten is cleared, so no item is left holding an index into the
  // emptied list.
  TreeView_Kategorien->clear();
  TreeView_Kategorien->setUpdatesEnabled(true);
  FKategorieDaten.clear();
}

// Returns the first selected item, or null when nothing is selected.
QTreeWidgetItem *TFrame_Kategorien::SelectedNode() const
{
  const QList<QTreeWidgetItem *> selected = TreeView_Kategorien->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

const TKategorieData *TFrame_Kategorien::NodeData(const QTreeWidgetItem *item) const
{
  const QVariant v = TKSWTreeView::NodeData(item);
  bool ok = false;
  const int index = v.toInt(&ok);
  // An invalid variant, a value that is not an int, or an index outside FKategorieDaten gives null
  // rather than reading out of range.
  if (!v.isValid() || !ok || index < 0 || index >= FKategorieDaten.size())
    return nullptr;
  return &FKategorieDaten.at(index);
}

QString TFrame_Kategorien::GetAktuelleKategorieID() const
{
  const TKategorieData *data = NodeData(SelectedNode());
  return data ? data->KategorieID : QString();
}

QTreeWidgetItem *TFrame_Kategorien::SucheHauptkategorie(const QString &aKategorieID) const
{
  // Only top-level items are searched, so a subcategory's identifier is never found here.
  for (int i = 0; i < TreeView_Kategorien->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = TreeView_Kategorien->topLevelItem(i);
    const TKategorieData *data = NodeData(item);
    if (data && data->KategorieID == aKategorieID)
      return item;
  }
  return nullptr;
}

void TFrame_Kategorien::WaehleKategorie(const QString &aKategorieID)
{
  // The iterator walks the whole tree, children included, and selects the first match. An
  // identifier that is not present leaves the selection unchanged.
  for (QTreeWidgetItemIterator it(TreeView_Kategorien); *it; ++it) {
    const TKategorieData *data = NodeData(*it);
    if (data && data->KategorieID == aKategorieID) {
      TreeView_Kategorien->setCurrentItem(*it);
      TreeView_Kategorien->scrollToItem(*it);
      return;
    }
  }
}

void TFrame_Kategorien::TreeView_KategorienChange()
{
  if (!FTreeChangeMode)
    return;
  LadeDetails();
  LadeBilder();
  LadeDokumente();
}

bool TFrame_Kategorien::TreeView_KategorienMouseDown(QMouseEvent *event)
{
  // Returns true only for a right-button press; other buttons are left to the default handling.
  if (event->button() != Qt::RightButton)
    return false;
  // The node under the mouse becomes the selected one before its menu opens; empty space
  // leaves the selection as it is.
  QTreeWidgetItem *item = TreeView_Kategorien->itemAt(event->position().toPoint());
  if (item && !item->isSelected())
    TreeView_Kategorien->setCurrentItem(item);
  return true;
}

void TFrame_Kategorien::PopupMenu_KategorienPopup()
{
  QTreeWidgetItem *node = SelectedNode();
  // New subcategory is offered only on a main category (an item with no parent), because the tree
  // has just two levels.
  Popup_Tree_Unterkat_New->setEnabled(node && !node->parent());
  Popup_Tree_Delete->setEnabled(node != nullptr);
}

void TFrame_Kategorien::KategorieBearbeiten(TKategorieMode aMode)
{
  QString id, parent;
  QTreeWidgetItem *node = SelectedNode();
  // In both edit modes and in kmNewUnterkat, id is the selected row's identifier. parent is that
  // row's UnterkatID when editing, and empty for kmNewUnterkat. kmNewKategorie, or no selection,
  // passes both empty.
  if (aMode != kmNewKategorie && node) {
    const TKategorieData *data = NodeData(node);
    if (!data)
      return;
    id = data->KategorieID;
    parent = aMode == kmNewUnterkat ? QString() : data->UnterkatID;
  }
  TDLG_Kategorie dlg(nullptr, FSQLConnection, KategorieArtOfTab(TabsControl_Kategorien->TabIndex()), aMode, id, parent);
  if (dlg.exec() != QDialog::Accepted)
    return;
  // After a save, the tree is rebuilt from the database and the saved category is selected again
  // by the identifier the dialog returns.
  TabsControl_KategorienChange(nullptr);
  WaehleKategorie(dlg.GetKategorieID());
}

void TFrame_Kategorien::TB_Tree_EditClick()
{
  if (SelectedNode())
    KategorieBearbeiten(kmEditKategorie);
}

int TFrame_Kategorien::KategorieLoeschen(const QString &aKategorieID)
{
  // The result is 0 when the category was deleted, 1 when the identifier is blank, and 2 when the
  // question was cancelled or closed.
  if (IsBlank(aKategorieID))
    return 1;
  const TMsgButton answer = ShowMsg(QStringLiteral("Sollen alle Buchungen der gewählten Kategorie ebenfalls gelöscht werden?"),
                                    mtConfirmation, msQuestion, mbYes | mbNo | mbCancel);
  // Any answer other than Yes or No (Cancel, or closing the box) deletes nothing. Yes also deletes
  // the category's bookings; No keeps them.
  if (answer != mbYes && answer != mbNo)
    return 2;
  // One transaction: a failing statement leaves the asset book as it was and reaches the
  // general error display.
  LoescheKategorie(*FSQLConnection, aKategorieID, answer == mbYes);
  return 0;
}

void TFrame_Kategorien::TB_Tree_DeleteClick()
{
  QTreeWidgetItem *node = SelectedNode();
  if (!node)
    return;
  const TKategorieData *data = NodeData(node);
  // A selected item whose index is out of range passes an empty identifier, which leads to the
  // error message. A cancelled question (2) changes nothing.
  switch (KategorieLoeschen(data ? data->KategorieID : QString())) {
  case 0: TabsControl_KategorienChange(nullptr); break;
  case 1: ShowError(QStringLiteral("Fehler beim Löschen der Kategorie!")); break;
  default: break;
  }
}
