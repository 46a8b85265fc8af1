/*
 * Shows a QTreeWidget as a flat multi-column list with single row selection and its own header.
 * drawRow paints each visible cell in turn: CellLook turns row, column, selection and focus into
 * colours, text and alignment, and TKSWDsgListViewDelegate::PaintCell draws it. Sorting takes all
 * items out, orders them by the sort column's texts through CompareTexts and puts them back.
 * Tooltips list a row's non-empty texts with their column captions.
 */
#include "KSWDsgListView.h"

#include "KSWDsgHeaderView.h"
#include "KSW_Utils.h"
#include "Unit_BusyCursor.h"
#include "Unit_Func_Format.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// Column 0 of an index-drawn list reads as its number to assistive technology as well.
class TListViewItem : public QTreeWidgetItem {
public:
  using QTreeWidgetItem::QTreeWidgetItem;
  QVariant data(int column, int role) const override
  {
    // With IndexDraw the first column is painted as the row number, so the accessible text reports
    // that same number, counted from 1.
    if (role == Qt::AccessibleTextRole && column == 0) {
      const auto *view = qobject_cast<const TKSWDsgListView *>(treeWidget());
      if (view && view->IndexDraw())
        return QString::number(view->indexOfTopLevelItem(const_cast<TListViewItem *>(this)) + 1);
    }
    return QTreeWidgetItem::data(column, role);
  }
};

// "dd.mm.yyyy" with an optional time "hh:mm" or "hh:mm:ss"; an invalid value when it is none.
QDateTime ReadDateTime(const QString &text)
{
  const QString t = text.trimmed();
  const int blank = t.indexOf(QLatin1Char(' '));
  // The part before the first blank is the date, read by DisplayToDate; a date alone means
  // midnight.
  const QDate date = DisplayToDate(blank < 0 ? t : t.left(blank));
  if (!date.isValid())
    return QDateTime();
  if (blank < 0)
    return QDateTime(date, QTime(0, 0));
  const QString timeText = t.mid(blank + 1).trimmed();
  // The time is tried with seconds first, then without; a time in neither form makes the whole
  // value invalid even when the date is valid.
  QTime time = QTime::fromString(timeText, QStringLiteral("H:mm:ss"));
  if (!time.isValid())
    time = QTime::fromString(timeText, QStringLiteral("H:mm"));
  return time.isValid() ? QDateTime(date, time) : QDateTime();
}

}  // namespace

TKSWDsgListView::TKSWDsgListView(QWidget *parent)
  : QTreeWidget(parent)
{
  FHeader = new TKSWDsgHeaderView(Qt::Horizontal, this);
  setHeader(FHeader);
  FHeader->setStretchLastSection(false);
  FHeader->setSectionsMovable(false);
  setColumnCount(0);
  setItemDelegate(new TKSWDsgListViewDelegate(this));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  // With no indentation and no root decoration, column 0 starts at the left edge like a plain
  // list.
  setIndentation(0);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  // The header starts with the view's colour set; the colour setters below keep the two in step.
  FHeader->SetColors(FColors);
}

void TKSWDsgListView::AddColumn(const QString &caption, int width, Qt::Alignment align)
{
  const int column = columnCount();
  setColumnCount(column + 1);
  headerItem()->setText(column, caption);
  // Vertical centring is added for the header; CellLook takes only the horizontal bits for the row
  // cells.
  headerItem()->setTextAlignment(column, align | Qt::AlignVCenter);
  setColumnWidth(column, width);
}

QTreeWidgetItem *TKSWDsgListView::AddItem(const QString &caption, const QStringList &subItems,
                                          const QVariant &data)
{
  auto *item = new TListViewItem(this);
  item->setText(0, caption);
  for (int i = 0; i < subItems.size(); ++i)
    item->setText(i + 1, subItems[i]);
  item->setData(0, Qt::UserRole, data);
  return item;
}

QVariant TKSWDsgListView::ItemData(const QTreeWidgetItem *item)
{
  return item ? item->data(0, Qt::UserRole) : QVariant();
}

void TKSWDsgListView::SetItemChecked(QTreeWidgetItem *item, bool checked)
{
  if (item)
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool TKSWDsgListView::ItemChecked(const QTreeWidgetItem *item)
{
  // Only Qt::Checked counts: partially checked items and items without a check state give false.
  return item && item->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

QTreeWidgetItem *TKSWDsgListView::FindSubItem(int subIndex, const QString &text, bool autoSelect)
{
  TBusyCursor busy;
  const int column = subIndex + 1;
  // subIndex counts the sub-items, so 0 searches column 1. The first row in display order whose
  // text contains the search text, ignoring case, wins; an empty search text matches the first
  // row.
  if (subIndex < 0 || column >= columnCount())
    return nullptr;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = topLevelItem(i);
    if (!item->text(column).contains(text, Qt::CaseInsensitive))
      continue;
    if (autoSelect) {
      setCurrentItem(item);
      scrollToItem(item);
    }
    return item;
  }
  return nullptr;
}

void TKSWDsgListView::SetColumnSort(int column)
{
  FColumnSort = column;
  Sort();
}

void TKSWDsgListView::SetColumnDescending(int column, bool descending)
{
  // This only records the direction; the rows are reordered at the next Sort.
  if (descending)
    FDescending.insert(column);
  else
    FDescending.remove(column);
}

int TKSWDsgListView::CompareTexts(const QString &a, const QString &b, TSortStyle style)
{
  switch (style) {
  case sNumeric: {
    // Texts that are no integer count as 0.
    const qlonglong x = a.trimmed().toLongLong();
    const qlonglong y = b.trimmed().toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  case sDateTime: {
    // Texts that are no date come first.
    const QDateTime x = ReadDateTime(a), y = ReadDateTime(b);
    if (!x.isValid() || !y.isValid())
      return int(x.isValid()) - int(y.isValid());
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  default:
    return QString::compare(a, b, Qt::CaseSensitive);
  }
}

void TKSWDsgListView::Sort()
{
  // An out-of-range sort column, or fewer than two rows, leaves the list as it is.
  if (FColumnSort < 0 || FColumnSort >= columnCount() || topLevelItemCount() < 2)
    return;
  const int column = FColumnSort;
  const int sign = FDescending.contains(column) ? -1 : 1;
  const TSortStyle style = FSortStyle;
  QTreeWidgetItem *current = currentItem();
  const QList<QTreeWidgetItem *> selected = selectedItems();
  // Taking the items out and back in is no change of the selection for the owner.
  const QSignalBlocker blocker(this);
  QList<QTreeWidgetItem *> items = invisibleRootItem()->takeChildren();
  // stable_sort keeps rows with equal keys in their previous order. The sign turns the comparison
  // round for descending columns, so texts with no date come last there.
  std::stable_sort(items.begin(), items.end(), [=](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
    return sign * CompareTexts(a->text(column), b->text(column), style) < 0;
  });
  addTopLevelItems(items);
  // The items are the same objects after being taken out, so the remembered current item and
  // selection are set again; NoUpdate keeps the current item from changing the selection.
  if (current)
    setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem *item : selected)
    item->setSelected(true);
  Redraw();
}

// Each of these flags changes only the painting, so setting one repaints rows and header.
void TKSWDsgListView::SetSelBold(bool on) { FSelBold = on; Redraw(); }
void TKSWDsgListView::SetDrawMods(bool on) { FDrawMods = on; Redraw(); }
void TKSWDsgListView::SetIndexDraw(bool on) { FIndexDraw = on; Redraw(); }
void TKSWDsgListView::SetFixedCols(bool on) { FFixedCols = on; Redraw(); }
void TKSWDsgListView::SetCheckedOn(bool on) { FCheckedOn = on; Redraw(); }
void TKSWDsgListView::SetCenterCaption(bool on) { FCenterCaption = on; Redraw(); }
void TKSWDsgListView::SetGridLines(bool on) { FGridLines = on; Redraw(); }

void TKSWDsgListView::SetHeaderFrame(bool on)
{
  FHeaderFrame = on;
  FHeader->SetHeaderFrame(on);
  Redraw();
}

void TKSWDsgListView::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  update();
}

void TKSWDsgListView::SetListViewColors(const TListViewColors &colors)
{
  FColors = colors;
  FHeader->SetColors(colors);
  Redraw();
}

void TKSWDsgListView::SetListViewStyle(TDSGStyle style)
{
  FColors.SetStyle(style);
  FHeader->SetColors(FColors);
  Redraw();
}

TListViewCellLook TKSWDsgListView::CellLook(int row, int column, bool selected, bool focused) const
{
  const QTreeWidgetItem *item = topLevelItem(row);
  TListViewCellLook look;
  if (!item)
    return look;
  const TListViewColors &c = FColors;
  if (selected && focused) {
    look.Back1 = c.BarFocused1;
    look.Back2 = c.BarFocused2;
  } else if (selected) {
    look.Back1 = c.BarSelected1;
    look.Back2 = c.BarSelected2;
  } else if (FDrawMods && row % 2 == 1) {
    look.Back1 = c.ModsColor1;
    look.Back2 = c.ModsColor2;
  } else {
    look.Back1 = c.BarColor1;
    look.Back2 = c.BarColor2;
  }
  if (column == 0 && FFixedCols) {
    look.HeaderCell = true;
    // A fixed first column is drawn as a header cell, and the selected row's upper gradient there
    // takes half the height instead of a third.
    look.HeaderUpperPart = selected ? 0.5 : 1.0 / 3.0;
    look.HeaderFrame = FHeaderFrame;
  }
  const bool checked = ItemChecked(item);
  // With CheckedOn, a checked row gets its own text colour, with a separate variant when the view
  // is disabled.
  if (!isEnabled())
    look.TextColor = FCheckedOn && checked ? QColor(0x8B3A3A) : QColor(Qt::gray);
  else
    look.TextColor = FCheckedOn && checked ? QColor(0x8B0000) : QColor(Qt::black);
  look.Bold = selected && FSelBold;
  look.Align = Qt::Alignment(headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask;
  look.Text = item->text(column);
  if (column == 0) {
    // IndexDraw replaces the caption with the row number, right aligned: row 0 shows 1.
    if (FIndexDraw) {
      look.Text = QString::number(row + 1);
      look.Align = Qt::AlignRight;
    } else if (FCenterCaption) {
      look.Align = Qt::AlignHCenter;
    }
    const QVariant state = item->data(0, Qt::CheckStateRole);
    // The look carries a check state only in column 0, and only for items that have one.
    if (state.isValid())
      look.CheckState = state.toInt();
  }
  if (FGridLines)
    look.GridLineColor = c.LineColor;
  return look;
}

QString TKSWDsgListView::ItemHint(const QTreeWidgetItem *item) const
{
  if (!item)
    return QString();
  QStringList lines;
  for (int column = 0; column < columnCount(); ++column) {
    const QString value = item->text(column);
    // Empty texts are left out. A column with a caption shows as "Caption: text", one without as
    // the text alone, one line each.
    if (value.isEmpty())
      continue;
    const QString caption = headerItem()->text(column);
    lines << (caption.isEmpty() ? value : caption + QStringLiteral(": ") + value);
  }
  return lines.join(QLatin1Char('\n'));
}

void TKSWDsgListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
  const bool selected = selectionModel()->isSelected(index);
  const bool focused = hasFocus();
  const int row = index.row();
  int right = 0;
  // Columns are visited in visual order, skipping hidden ones, each cell at its current viewport
  // position and width. The whole row shares one selected state.
  for (int visual = 0; visual < FHeader->count(); ++visual) {
    const int column = FHeader->logicalIndex(visual);
    if (FHeader->isSectionHidden(column))
      continue;
    const QRect cell(columnViewportPosition(column), option.rect.top(), columnWidth(column), option.rect.height());
    TKSWDsgListViewDelegate::PaintCell(painter, cell, CellLook(row, column, selected, focused), FColors, font());
    right = qMax(right, cell.right() + 1);
  }
  // The strip to the right of the last column is filled with the base colour.
  painter->fillRect(QRect(right, option.rect.top(), viewport()->width() - right, option.rect.height()),
                    palette().color(QPalette::Base));
}

bool TKSWDsgListView::event(QEvent *e)
{
  const bool result = QTreeWidget::event(e);
  if (e->type() == QEvent::Paint)
    PaintWidgetBorder(this, FBorderColor);
  return result;
}

bool TKSWDsgListView::viewportEvent(QEvent *e)
{
  if (e->type() == QEvent::ToolTip) {
    const auto *help = static_cast<QHelpEvent *>(e);
    const QTreeWidgetItem *item = itemAt(help->pos());
    const QString hint = ItemHint(item);
    // No item under the mouse also gives an empty hint, so any shown tooltip is hidden and the
    // event is consumed.
    if (hint.isEmpty()) {
      QToolTip::hideText();
      return true;
    }
    // The tooltip stays while the mouse is within this row's full width, for at most 10 seconds.
    const QRect rowRect(0, visualItemRect(item).top(), viewport()->width(), visualItemRect(item).height());
    // Item texts are the user's (names, file paths): shown as written, never as markup.
    QToolTip::showText(help->globalPos(), PlainHint(hint), viewport(), rowRect, 10000);
    return true;
  }
  return QTreeWidget::viewportEvent(e);
}

void TKSWDsgListView::focusInEvent(QFocusEvent *e)
{
  QTreeWidget::focusInEvent(e);
  // Selected bars change colour with the focus, so the rows repaint.
  viewport()->update();
}

void TKSWDsgListView::focusOutEvent(QFocusEvent *e)
{
  QTreeWidget::focusOutEvent(e);
  viewport()->update();
}

void TKSWDsgListView::Redraw()
{
  viewport()->update();
  // The header repaints too, since it shares the colour set and frame setting with the rows.
  FHeader->viewport()->update();
}
