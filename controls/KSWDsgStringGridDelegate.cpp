/*
 * Paints each cell of the string grid and gives every row the height of the vertical header's
 * default section. Fixed columns go to the header view's cell painter so they look like the title
 * row. Other cells get a gradient background from PaintBackground, then their text inside a
 * 2-pixel margin.
 */
#include "KSWDsgStringGridDelegate.h"

#include "KSWDsgHeaderView.h"
#include "KSWDsgStringGrid.h"
#include "KSW_Utils.h"

#include <QPainter>

TKSWDsgStringGridDelegate::TKSWDsgStringGridDelegate(TKSWDsgStringGrid *grid)
  : QStyledItemDelegate(grid), FGrid(grid)
{
}

bool TKSWDsgStringGridDelegate::IsSelected(const QStyleOptionViewItem &option)
{
  return option.state & QStyle::State_Selected;
}

bool TKSWDsgStringGridDelegate::HasFocus(const QStyleOptionViewItem &option)
{
  // Focus counts when the style option says so or when the view widget itself holds the keyboard
  // focus.
  return option.state & QStyle::State_HasFocus || (option.widget && option.widget->hasFocus());
}

QSize TKSWDsgStringGridDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
  return QSize(50, FGrid->verticalHeader()->defaultSectionSize());
}

void TKSWDsgStringGridDelegate::PaintBackground(QPainter *p, const QRect &r, int row, bool selected,
                                                bool focused) const
{
  const TListViewColors &c = FGrid->ListViewColors();
  if (selected)
    DrawGradient(p, r, focused ? c.BarFocused1 : c.BarSelected1, focused ? c.BarFocused2 : c.BarSelected2);
  else if (FGrid->DrawMods() && row % 2 == 0)
    DrawGradient(p, r, c.ModsColor1, c.ModsColor2);  // the title row is row 0: the first data row is odd
  else
    DrawGradient(p, r, c.BarColor1, c.BarColor2);
}

void TKSWDsgStringGridDelegate::paint(QPainter *p, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
  const QString text = index.data(Qt::DisplayRole).toString();
  const QVariant a = index.data(Qt::TextAlignmentRole);
  const Qt::Alignment align =
    (a.isValid() ? Qt::Alignment(a.toInt()) : Qt::Alignment(Qt::AlignLeft)) & Qt::AlignHorizontal_Mask;
  if (FGrid->IsFixedCol(index.column())) {
    const auto *header = static_cast<const TKSWDsgHeaderView *>(FGrid->horizontalHeader());
    TKSWDsgHeaderView::PaintCell(p, option.rect, text, align | Qt::AlignVCenter, FGrid->ListViewColors(),
                                 header->HeaderFrame(), option.font, Qt::black);
    return;
  }
  // save and restore keep this cell's font and pen from leaking into the next cell painted.
  p->save();
  PaintBackground(p, option.rect, index.row(), IsSelected(option), HasFocus(option));
  if (!text.isEmpty()) {
    p->setFont(option.font);
    p->setPen(Qt::black);
    DrawSplitText(p, option.rect.adjusted(2, 2, -2, -2), text, align | Qt::AlignVCenter);
  }
  p->restore();
}
