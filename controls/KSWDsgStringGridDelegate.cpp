#include "KSWDsgStringGridDelegate.h"

#include "KSWDsgStringGrid.h"
#include "KSW_Utils.h"

#include <QLineEdit>
#include <QPainter>

TKSWDsgStringGridDelegate::TKSWDsgStringGridDelegate(TKSWDsgStringGrid *grid)
  : QStyledItemDelegate(grid), FGrid(grid)
{
}

void TKSWDsgStringGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
  const int col = index.column() + FGrid->FixedCols();
  const int row = index.row() + FGrid->FixedRows();
  const bool selected = option.state & QStyle::State_Selected;
  if (FGrid->DrawRows())
    PaintCell(painter, option.rect, FGrid->CellLook(col, row, selected, FGrid->hasFocus()), FGrid->font());
  else
    QStyledItemDelegate::paint(painter, option, index);
  painter->save();
  emit FGrid->DrawCell(painter, col, row, option.rect, selected);
  painter->restore();
}

QWidget *TKSWDsgStringGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &) const
{
  auto *editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setFont(FGrid->EditorFont());
  QPalette pal = editor->palette();
  pal.setColor(QPalette::Base, FGrid->EditorColor());
  editor->setPalette(pal);
  editor->setAutoFillBackground(true);
  return editor;
}

void TKSWDsgStringGridDelegate::PaintCell(QPainter *p, const QRect &r, const TGridCellLook &look,
                                          const QFont &font)
{
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  const QRect cell = r.adjusted(0, 0, look.VertLine ? -1 : 0, look.HorzLine ? -1 : 0);
  if (look.Gradient)
    DrawGradient(p, cell, look.Back1, look.Back2);
  else
    p->fillRect(cell, look.Back1);

  if (look.Check) {
    const int side = cell.height() - 6;
    if (side > 0) {
      const QRect box(cell.left() + (cell.width() - side) / 2, cell.top() + (cell.height() - side) / 2, side, side);
      p->fillRect(box, QColor(0xF8F8F8));
      DrawFrame(p, box, QColor(0x515151));
      if (!look.Text.trimmed().isEmpty()) {
        p->setPen(QPen(QColor(0x0BA365), 2, Qt::SolidLine, Qt::FlatCap));
        const QRect in = box.adjusted(3, 3, -3, -3);
        p->drawLine(in.topLeft(), in.bottomRight());
        p->drawLine(in.bottomLeft(), in.topRight());
      }
    }
  } else if (!look.Text.isEmpty()) {
    p->setFont(font);
    p->setPen(look.TextColor);
    DrawSplitText(p, cell.adjusted(2, 2, -2, -2), look.Text, look.Align, look.Strike);
  }

  if (look.SelectedFrame.isValid())
    DrawFrame(p, cell, look.SelectedFrame);
  if (look.HorzLine || look.VertLine) {
    p->setPen(QPen(look.GridLineColor, 1));
    if (look.HorzLine)
      p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (look.VertLine)
      p->drawLine(r.right(), r.top(), r.right(), r.bottom());
  }
  p->restore();
}
