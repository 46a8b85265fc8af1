#include "KSWDsgStringGridSelection.h"

TKSWDsgStringGridSelection::TKSWDsgStringGridSelection(QAbstractItemModel *model, QObject *parent)
  : QItemSelectionModel(model, parent)
{
}

void TKSWDsgStringGridSelection::setCurrentIndex(const QModelIndex &index,
                                                 QItemSelectionModel::SelectionFlags command)
{
  // The gate may ask a question whose answer saves and changes the rows; the target follows them.
  const QPersistentModelIndex target(index);
  if (index != currentIndex() && index.isValid() && !Bypass && Gate && !Gate(index))
    return;
  if (index.isValid() && !target.isValid())
    return;
  FMoving = true;
  QItemSelectionModel::setCurrentIndex(target, command);
  FMoving = false;
}

void TKSWDsgStringGridSelection::select(const QItemSelection &selection,
                                        QItemSelectionModel::SelectionFlags command)
{
  // A view selects after it has tried to move the current cell; when that move was refused the
  // selection must not move either.
  if (!FMoving && !Bypass && !selection.isEmpty() && (command & (Select | Toggle))) {
    const int row = currentIndex().row();
    for (const QItemSelectionRange &range : selection)
      if (range.top() != row || range.bottom() != row)
        return;
  }
  QItemSelectionModel::select(selection, command);
}
