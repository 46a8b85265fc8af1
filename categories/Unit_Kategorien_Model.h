#pragma once
// The category tree of one kind as an item model: main categories at the top, their
// subcategories below them. It holds what the store's category list returns and nothing more.

#include "Unit_Kategorie_Liste.h"

#include <QAbstractItemModel>

class TKategorienModel : public QAbstractItemModel {
  Q_OBJECT
public:
  using QAbstractItemModel::QAbstractItemModel;

  // Replaces the whole tree in one reset.
  void SetBaum(QList<TKategorieKnoten> baum);
  void Clear() { SetBaum({}); }
  const QList<TKategorieKnoten> &Baum() const { return FBaum; }

  // The data of a node; nullptr for an invalid index.
  const TKategorieData *Daten(const QModelIndex &index) const;
  bool IstHauptkategorie(const QModelIndex &index) const { return index.isValid() && !index.parent().isValid(); }
  // The first main category with this identifier (exact comparison), or an invalid index.
  QModelIndex SucheHauptkategorie(const QString &kategorieID) const;
  // The first node in tree order, at any level, with this identifier, or an invalid index.
  QModelIndex SucheKategorie(const QString &kategorieID) const;

  QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex &child) const override;
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
  QList<TKategorieKnoten> FBaum;
};
