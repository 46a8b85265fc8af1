/*
 * Paints and sizes the rows of TKSWDsgListView. paint takes the selection from the style option
 * and the focus from the view, asks the view for the cell's look, and hands it to PaintCell, which
 * the view can also call directly. PaintCell draws the background (a header cell or a gradient),
 * then an optional check box, the text and the grid lines, so each later part lies over the
 * earlier ones.
 */
#include "KSWDsgListViewDelegate.h"

#include "KSWDsgHeaderView.h"
#include "KSWDsgListView.h"
#include "KSW_Utils.h"

#include <QPainter>

TKSWDsgListViewDelegate::TKSWDsgListViewDelegate(TKSWDsgListView *view)
  : QStyledItemDelegate(view), FView(view)
{
}

void TKSWDsgListViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
  const bool selected = option.state & QStyle::State_Selected;
  PaintCell(painter, option.rect, FView->CellLook(index.row(), index.column(), selected, FView->hasFocus()),
            FView->ListViewColors(), FView->font());
}

QSize TKSWDsgListViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  // The base width is kept, and the height is the font height plus 4 but at least MinRowHeight;
  // for example, a 13-pixel font gives 17, so the row stays 20.
  return QSize(size.width(), qMax(MinRowHeight, FView->fontMetrics().height() + 4));
}

void TKSWDsgListViewDelegate::PaintCell(QPainter *p, const QRect &r, const TListViewCellLook &look,
                                        const TListViewColors &colors, const QFont &font)
{
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  // With grid lines, the fill stops one pixel short at the right and bottom, leaving room for the
  // lines drawn along the edges of r at the end.
  QRect cell = look.GridLineColor.isValid() ? r.adjusted(0, 0, -1, -1) : r;
  if (look.HeaderCell)
    TKSWDsgHeaderView::PaintCell(p, cell, QString(), Qt::AlignLeft, colors, look.HeaderFrame, font,
                                 look.TextColor, look.HeaderUpperPart);
  else
    DrawGradient(p, cell, look.Back1, look.Back2);

  if (look.CheckState >= 0) {
    // State image: a 13-pixel box in a 20-pixel wide field at the cell's left.
    const QRect box(cell.left() + 4, cell.top() + (cell.height() - 13) / 2, 13, 13);
    p->fillRect(box, Qt::white);
    DrawFrame(p, box, QColor(0x707070));
    if (look.CheckState == Qt::Checked) {
      p->setPen(QPen(look.TextColor, 2));
      p->drawLine(box.left() + 3, box.top() + 6, box.left() + 5, box.top() + 9);
      p->drawLine(box.left() + 5, box.top() + 9, box.left() + 9, box.top() + 3);
    }
    cell.setLeft(cell.left() + 20);
  }

  QFont f = font;
  f.setBold(look.Bold);
  p->setFont(f);
  p->setPen(look.TextColor);
  // Right-aligned text keeps a wider gap from the right edge, 12 pixels against 6.
  const int rightMargin = (look.Align & Qt::AlignRight) ? 12 : 6;
  p->drawText(cell.adjusted(6, 0, -rightMargin, 0), int(look.Align | Qt::AlignVCenter | Qt::TextSingleLine),
              look.Text);

  if (look.GridLineColor.isValid()) {
    p->setPen(QPen(look.GridLineColor, 1));
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
  }
  p->restore();
}
