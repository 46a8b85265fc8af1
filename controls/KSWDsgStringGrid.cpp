/*
 * Sets up a read-only, row-selecting table view with the styled header and delegate. Each
 * current-row move passes through Allowed, which the selection model installed by setModel calls
 * before the move, and Allowed asks OnSelectRow only for a real move to another row. On a viewport
 * tooltip event, a row hint is built from the model, and mouseMoveEvent hides it once the mouse
 * leaves that row. Style and border changes feed the header colours and a style sheet.
 */
#include "KSWDsgStringGrid.h"

#include "KSWDsgHeaderView.h"
#include "KSWDsgStringGridDelegate.h"
#include "KSWDsgStringGridSelection.h"

#include "KSW_Utils.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

TKSWDsgStringGrid::TKSWDsgStringGrid(QWidget *parent) : QTableView(parent)
{
  FHeader = new TKSWDsgHeaderView(Qt::Horizontal, this);
  FHeader->SetTextVAlign(Qt::AlignVCenter);
  FHeader->SetFillEnd(false);
  setHorizontalHeader(FHeader);
  setItemDelegate(new TKSWDsgStringGridDelegate(this));
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(10);
  setFont(f);
  FHeader->setFont(f);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  // Tab goes on to the next control; the arrow keys move within the grid.
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  // Rows have one height and columns are sized by the user, never by their contents, so long lists
  // stay quick.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setMinimumSectionSize(20);
  FHeader->setSectionResizeMode(QHeaderView::Interactive);
  FHeader->setMinimumSectionSize(5);
  FHeader->setStretchLastSection(false);
  SetTitleHeight(20);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setMouseTracking(true);  // a hint is put away when the mouse moves to another row
  ApplyLook();
}

void TKSWDsgStringGrid::setModel(QAbstractItemModel *model)
{
  // QTableView::setModel makes a selection model of its own, so the old one is held here. Both are
  // replaced by the gated one and scheduled for deletion, the made one only when it differs from
  // the old.
  QItemSelectionModel *previous = selectionModel();
  QTableView::setModel(model);
  QItemSelectionModel *made = selectionModel();
  FSelection = new TKSWDsgStringGridSelection(model, this);
  // The gate passes the row of the index about to become current to Allowed.
  FSelection->Gate = [this](const QModelIndex &index) { return Allowed(index.row()); };
  setSelectionModel(FSelection);
  if (made && made != previous)
    made->deleteLater();
  if (previous)
    previous->deleteLater();
}

void TKSWDsgStringGrid::SetDelegate(TKSWDsgStringGridDelegate *delegate)
{
  QAbstractItemDelegate *previous = itemDelegate();
  delegate->setParent(this);
  setItemDelegate(delegate);
  if (previous && previous != delegate)
    previous->deleteLater();
}

int TKSWDsgStringGrid::CurrentRow() const
{
  return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TKSWDsgStringGrid::SelectRow(int row)
{
  if (!model() || row < 0 || row >= model()->rowCount())
    return;
  // The column of the current cell is kept; with no current cell, column 1 is used.
  const int col = currentIndex().isValid() ? currentIndex().column() : 1;
  setCurrentIndex(model()->index(row, col));
  scrollTo(model()->index(row, col));
}

int TKSWDsgStringGrid::ColWidth(int col) const
{
  return isColumnHidden(col) ? -1 : columnWidth(col);
}

void TKSWDsgStringGrid::SetColWidth(int col, int width)
{
  // A negative width only hides the column, and ColWidth then reports -1 until a width of 0 or
  // more shows it again.
  if (width < 0) {
    setColumnHidden(col, true);
    return;
  }
  setColumnHidden(col, false);
  setColumnWidth(col, width);
}

int TKSWDsgStringGrid::TitleHeight() const
{
  return FHeader->height();
}

void TKSWDsgStringGrid::SetTitleHeight(int height)
{
  FHeader->setFixedHeight(height);
}

void TKSWDsgStringGrid::SetListViewStyle(TDSGStyle style)
{
  FColors.SetStyle(style);
  ApplyLook();
}

void TKSWDsgStringGrid::SetDrawMods(bool on)
{
  FDrawMods = on;
  viewport()->update();
}

void TKSWDsgStringGrid::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  ApplyLook();
}

void TKSWDsgStringGrid::SetFixedCols(const QList<int> &cols)
{
  FFixedCols = QSet<int>(cols.begin(), cols.end());
  viewport()->update();
}

void TKSWDsgStringGrid::ApplyLook()
{
  FHeader->SetColors(FColors);
  // The grid line and border colours are set through a style sheet, taken from the list colours
  // and FBorderColor.
  setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; border: 1px solid %2; }")
                  .arg(FColors.LineColor.name(), FBorderColor.name()));
  viewport()->update();
}

bool TKSWDsgStringGrid::Allowed(int row)
{
  // Negative rows, staying on the current row and having no handler all pass; for example, a click
  // in another column of the current row never asks OnSelectRow.
  if (row < 0 || row == CurrentRow() || !OnSelectRow)
    return true;
  return OnSelectRow(row);
}

QString TKSWDsgStringGrid::RowHint(int row) const
{
  QStringList lines;
  if (!model() || row < 0 || row >= model()->rowCount())
    return QString();
  for (int col = 0; col < model()->columnCount(); ++col) {
    if (IsFixedCol(col) || isColumnHidden(col))
      continue;
    const QString text = model()->index(row, col).data(Qt::DisplayRole).toString();
    if (text.isEmpty())
      continue;
    const QString title = model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    QString line = title + QStringLiteral(": ") + text;
    lines << line.replace(QLatin1Char('|'), QLatin1Char('/'));
  }
  return lines.join(QLatin1Char('\n'));
}

bool TKSWDsgStringGrid::viewportEvent(QEvent *event)
{
  if (event->type() != QEvent::ToolTip)
    return QTableView::viewportEvent(event);
  const auto *help = static_cast<QHelpEvent *>(event);
  const QModelIndex index = indexAt(help->pos());
  // Hints come only over data cells: a fixed column, a spot without a cell or a row with no text
  // gives an empty hint, which hides any hint shown.
  const QString hint =
    FShowRowHint && index.isValid() && !IsFixedCol(index.column()) ? RowHint(index.row()) : QString();
  // FHintRow records the row whose hint is up, or -1 for none, for mouseMoveEvent to compare
  // against.
  FHintRow = hint.isEmpty() ? -1 : index.row();
  if (hint.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), PlainHint(hint), viewport());
  // The tooltip event is taken here, so the base class shows no item tooltip of its own.
  return true;
}

void TKSWDsgStringGrid::mouseMoveEvent(QMouseEvent *event)
{
  // Another row: its own hint comes with the next rest of the mouse.
  if (FHintRow >= 0 && rowAt(event->position().toPoint().y()) != FHintRow) {
    FHintRow = -1;
    QToolTip::hideText();
  }
  // The grid has no drag: a row change while a button is held would ask its question mid-drag.
  if (event->buttons() != Qt::NoButton) {
    // With a button held, the move is swallowed, so dragging does not move the current row.
    event->accept();
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void TKSWDsgStringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
  QTableView::currentChanged(current, previous);
  // RowChanged fires on a change of row or when the current index appears or goes, not for a move
  // between columns of one row.
  if (current.row() != previous.row() || current.isValid() != previous.isValid())
    emit RowChanged(current.isValid() ? current.row() : -1);
}

void TKSWDsgStringGrid::focusInEvent(QFocusEvent *event)
{
  QTableView::focusInEvent(event);
  viewport()->update();  // the selection bar changes colour with the focus
}

void TKSWDsgStringGrid::focusOutEvent(QFocusEvent *event)
{
  QTableView::focusOutEvent(event);
  viewport()->update();
}
