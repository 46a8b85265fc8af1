/*
 * Draws each list box row, reading the box's colours and flags at paint time. paint passes the
 * row's selection and the box's focus to the static PaintItem, and sizeHint fixes every row to the
 * box's item height while keeping the base width.
 */
#include "KSWDsgListBoxDelegate.h"

#include "KSWDsgListBox.h"
#include "KSW_Utils.h"

#include <QPainter>

TKSWDsgListBoxDelegate::TKSWDsgListBoxDelegate(TKSWDsgListBox *box)
  : QStyledItemDelegate(box), FBox(box)
{
}

void TKSWDsgListBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
  const bool selected = option.state & QStyle::State_Selected;
  PaintItem(painter, option.rect, index.data(Qt::DisplayRole).toString(), index.row(), selected,
            FBox->hasFocus(), *FBox);
}

QSize TKSWDsgListBoxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
  return QSize(QStyledItemDelegate::sizeHint(option, index).width(), TKSWDsgListBox::ItemHeight);
}

void TKSWDsgListBoxDelegate::PaintItem(QPainter *p, const QRect &r, const QString &text, int index,
                                       bool selected, bool focused, const TKSWDsgListBox &box)
{
  const TListColors &c = box.ListColors();
  p->save();
  // The first match decides the bar: focused selection, then unfocused selection, then odd rows
  // (1, 3, 5...) when DrawMods is on, else the plain bar.
  if (selected && focused)
    DrawGradient(p, r, c.BarFocused1, c.BarFocused2);
  else if (selected)
    DrawGradient(p, r, c.BarSelected1, c.BarSelected2);
  else if (box.DrawMods() && index % 2 == 1)
    DrawGradient(p, r, c.ModsColor1, c.ModsColor2);
  else
    DrawGradient(p, r, c.BarColor1, c.BarColor2);

  QFont font = box.font();
  font.setBold(selected && box.SelBold());
  p->setFont(font);
  p->setPen(box.isEnabled() ? box.palette().color(QPalette::Text) : QColor(Qt::gray));
  // The text keeps 2 pixels free on the left and right and 1 at the top.
  const QRect textRect(QPoint(r.left() + 2, r.top() + 1), QPoint(r.right() - 2, r.bottom()));
  p->drawText(textRect, int(AlignmentFlags(box.Alignment()) | Qt::AlignVCenter | Qt::TextSingleLine), text);

  if (box.ShowLines()) {
    p->setPen(QPen(selected && focused ? c.LineFocused : c.LineColor, 1));
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // The line at r.top() - 1 is also the bottom line of the row above. Drawing it here gives a
    // focused selection its line colour on both edges.
    if (index > 0)
      p->drawLine(r.left(), r.top() - 1, r.right(), r.top() - 1);
  }
  p->restore();
}
