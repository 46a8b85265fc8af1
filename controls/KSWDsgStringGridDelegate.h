#pragma once
// Draws the cells of TKSWDsgStringGrid: fixed columns as title cells, data cells on white, the
// alternate-row colour or the selection bar (focused or not), the text 2 pixels inside the cell,
// aligned as the model says, a "|" splitting it into two lines. A grid's owner derives from it to
// draw on top of a cell once the grid has drawn it in its style.

#include <QStyledItemDelegate>

class TKSWDsgStringGrid;

class TKSWDsgStringGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit TKSWDsgStringGridDelegate(TKSWDsgStringGrid *grid);

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

  // Background of a data cell: a vertical gradient of the bar colours.
  void PaintBackground(QPainter *painter, const QRect &rect, int row, bool selected, bool focused) const;

protected:
  TKSWDsgStringGrid *Grid() const { return FGrid; }
  static bool IsSelected(const QStyleOptionViewItem &option);
  static bool HasFocus(const QStyleOptionViewItem &option);

private:
  TKSWDsgStringGrid *FGrid;
};
