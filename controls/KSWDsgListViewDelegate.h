#pragma once
// Row height and cell drawing of TKSWDsgListView; the view paints its rows through PaintCell.

#include "KSWDsgListViewColors.h"

#include <QStyledItemDelegate>

class TKSWDsgListView;

// What one cell of a list-view row looks like, worked out by the view.
struct TListViewCellLook {
  QString Text;
  Qt::Alignment Align = Qt::AlignLeft;
  QColor Back1 = Qt::white, Back2 = Qt::white;
  bool HeaderCell = false;      // first column drawn as a fixed cell
  qreal HeaderUpperPart = 1.0 / 3.0;
  bool HeaderFrame = true;
  QColor TextColor = Qt::black;
  bool Bold = false;
  int CheckState = -1;          // -1 no check box, else Qt::CheckState
  QColor GridLineColor;         // invalid: no grid lines
};

class TKSWDsgListViewDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  static constexpr int MinRowHeight = 20;  // the height of the state images

  explicit TKSWDsgListViewDelegate(TKSWDsgListView *view);

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  // The list is read-only: no check state or text changes through the mouse.
  bool editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &, const QModelIndex &) override
  {
    return false;
  }

  static void PaintCell(QPainter *p, const QRect &r, const TListViewCellLook &look,
                        const TListViewColors &colors, const QFont &font);

private:
  TKSWDsgListView *FView;
};
