#pragma once
// Selection model of the string grid: a move of the current cell can be refused by the grid's
// owner, and nothing outside the current row gets selected.

#include <QItemSelectionModel>
#include <functional>

class TKSWDsgStringGridSelection : public QItemSelectionModel {
  Q_OBJECT
public:
  explicit TKSWDsgStringGridSelection(QAbstractItemModel *model, QObject *parent = nullptr);

  // Asked before the current cell moves to another cell; false keeps it where it is.
  std::function<bool(const QModelIndex &)> Gate;
  // Set while the grid itself moves the current cell (row deletion); the gate is not asked.
  bool Bypass = false;

  void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override;
  using QItemSelectionModel::select;
  void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;

private:
  bool FMoving = false;
};
