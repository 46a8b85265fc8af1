/*
 * Presents a two-level list of TKategorieKnoten as a Qt tree. An index alone encodes its place:
 * the row within its level and, in the internal id, which main category it hangs under. So parent,
 * Daten and flags find a node from the index without a pointer into the list. SetBaum swaps the
 * whole list inside a model reset, which invalidates every index handed out earlier.
 */
#include "Unit_Kategorien_Model.h"

// A node's internal id is 0 for a main category and its main category's row + 1 for a subcategory.

void TKategorienModel::SetBaum(QList<TKategorieKnoten> baum)
{
  beginResetModel();
  FBaum = std::move(baum);
  endResetModel();
}

const TKategorieData *TKategorienModel::Daten(const QModelIndex &index) const
{
  // An index of another model could carry an internal id that means something else here.
  if (!index.isValid() || index.model() != this)
    return nullptr;
  if (index.internalId() == 0)
    return &FBaum.at(index.row()).Daten;
  // A subcategory's list is found at main row internalId - 1. For internal id 3 and row 0, that is
  // the first subcategory of main row 2.
  return &FBaum.at(int(index.internalId()) - 1).Unterkategorien.at(index.row());
}

QModelIndex TKategorienModel::SucheHauptkategorie(const QString &kategorieID) const
{
  for (int i = 0; i < FBaum.size(); ++i)
    if (FBaum.at(i).Daten.KategorieID == kategorieID)
      return createIndex(i, 0, quintptr(0));
  return QModelIndex();
}

QModelIndex TKategorienModel::SucheKategorie(const QString &kategorieID) const
{
  for (int i = 0; i < FBaum.size(); ++i) {
    const TKategorieKnoten &knoten = FBaum.at(i);
    if (knoten.Daten.KategorieID == kategorieID)
      return createIndex(i, 0, quintptr(0));
    for (int j = 0; j < knoten.Unterkategorien.size(); ++j)
      if (knoten.Unterkategorien.at(j).KategorieID == kategorieID)
        return createIndex(j, 0, quintptr(i + 1));
  }
  return QModelIndex();
}

QModelIndex TKategorienModel::index(int row, int column, const QModelIndex &parent) const
{
  if (column != 0 || row < 0)
    return QModelIndex();
  if (!parent.isValid())
    return row < FBaum.size() ? createIndex(row, 0, quintptr(0)) : QModelIndex();
  // Subcategories have no children, so only a main category at a valid row can be a parent.
  if (parent.internalId() != 0 || parent.row() >= FBaum.size())
    return QModelIndex();
  return row < FBaum.at(parent.row()).Unterkategorien.size() ? createIndex(row, 0, quintptr(parent.row() + 1))
                                                              : QModelIndex();
}

QModelIndex TKategorienModel::parent(const QModelIndex &child) const
{
  if (!child.isValid() || child.internalId() == 0)
    return QModelIndex();
  return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

int TKategorienModel::rowCount(const QModelIndex &parent) const
{
  if (!parent.isValid())
    return int(FBaum.size());
  // A subcategory, or any column other than 0, has no rows; the tree is two levels deep.
  if (parent.column() != 0 || parent.internalId() != 0)
    return 0;
  return int(FBaum.at(parent.row()).Unterkategorien.size());
}

int TKategorienModel::columnCount(const QModelIndex &) const
{
  return 1;
}

QVariant TKategorienModel::data(const QModelIndex &index, int role) const
{
  const TKategorieData *daten = Daten(index);
  if (!daten)
    return QVariant();
  switch (role) {
  case Qt::DisplayRole:
  case Qt::AccessibleTextRole: return daten->Bezeichnung;
  case Qt::UserRole: return daten->KategorieID;
  default: return QVariant();
  }
}

Qt::ItemFlags TKategorienModel::flags(const QModelIndex &index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  // The model is built anew on every change, so a node without children now never gets one; the
  // view then keeps no expanded state for it, which makes opening the whole tree cheap.
  const bool blatt = index.internalId() != 0 || FBaum.at(index.row()).Unterkategorien.isEmpty();
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (blatt ? Qt::ItemNeverHasChildren : Qt::NoItemFlags);
}
