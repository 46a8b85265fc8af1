#pragma once
// Draws the data cells of TKSWDsgStringGrid and provides its in-place editor.

#include <QColor>
#include <QStyledItemDelegate>

class TKSWDsgStringGrid;
class TListViewColors;

// What one data cell looks like, worked out by the grid from its settings and the cell's row.
struct TGridCellLook {
  QString Text;
  QColor Back1 = Qt::white, Back2 = Qt::white;  // background, top to bottom
  bool Gradient = true;                         // else plain Back1
  bool Check = false;                           // check column: box, cross when Text is not blank
  QColor TextColor = Qt::black;
  Qt::Alignment Align = Qt::AlignLeft;
  bool Strike = false;
  QColor SelectedFrame;                         // valid: one-pixel frame around the cell
  bool HorzLine = true, VertLine = true;        // grid lines along the bottom and the right edge
  QColor GridLineColor;
};

class TKSWDsgStringGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit TKSWDsgStringGridDelegate(TKSWDsgStringGrid *grid);

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;

  static void PaintCell(QPainter *p, const QRect &r, const TGridCellLook &look, const QFont &font);

private:
  TKSWDsgStringGrid *FGrid;
};
