#pragma once
// Draws the rows of TKSWDsgListBox.

#include <QStyledItemDelegate>

class TKSWDsgListBox;

class TKSWDsgListBoxDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit TKSWDsgListBoxDelegate(TKSWDsgListBox *box);

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

  // One row: background bar, text, and the lines at its bottom and (after the first row) above its top.
  static void PaintItem(QPainter *p, const QRect &r, const QString &text, int index, bool selected,
                        bool focused, const TKSWDsgListBox &box);

private:
  TKSWDsgListBox *FBox;
};
