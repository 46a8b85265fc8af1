#include "KSWDsgStringGrid.h"

#include "KSWDsgHeaderView.h"
#include "KSWDsgStringGridModel.h"
#include "KSWDsgStringGridSelection.h"
#include "KSW_Utils.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

TKSWDsgStringGrid::TKSWDsgStringGrid(QWidget *parent)
  : QTableView(parent)
{
  FModel = new TKSWDsgStringGridModel(this);
  FModel->ColAlignment = [this](int col) { return AlignmentFlags(GetColAlign(col)); };
  FModel->IsCheckCol = [this](int col) { return GetCheckCol(col); };
  FModel->SetColCount(5);
  FModel->SetRowCount(5);
  FModel->SetFixedCols(1);
  FModel->SetFixedRows(1);

  FTopHeader = new TKSWDsgHeaderView(Qt::Horizontal, this);
  FLeftHeader = new TKSWDsgHeaderView(Qt::Vertical, this);
  setHorizontalHeader(FTopHeader);
  setVerticalHeader(FLeftHeader);
  setModel(FModel);
  QItemSelectionModel *defaultSelection = selectionModel();
  FSelection = new TKSWDsgStringGridSelection(FModel, this);
  setSelectionModel(FSelection);
  delete defaultSelection;
  FSelection->Gate = [this](const QModelIndex &index) {
    return !FOnSelectCell || FOnSelectCell(FModel->GridCol(index), FModel->GridRow(index));
  };
  connect(FSelection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
    if (current.isValid() && !FDeleting)
      emit SelectCell(FModel->GridCol(current), FModel->GridRow(current));
  });

  setItemDelegate(new TKSWDsgStringGridDelegate(this));
  setShowGrid(false);  // the cells draw their lines in the line colour
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  viewport()->setMouseTracking(true);

  for (QHeaderView *h : {static_cast<QHeaderView *>(FTopHeader), static_cast<QHeaderView *>(FLeftHeader)}) {
    h->setMinimumSectionSize(0);
    h->setSectionResizeMode(QHeaderView::Fixed);
  }
  FTopHeader->setStretchLastSection(false);
  FTopHeader->setDefaultSectionSize(64);
  FTopHeader->setFixedHeight(20);
  FLeftHeader->setDefaultSectionSize(20);
  FLeftHeader->setFixedWidth(FFixedColWidth);

  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  FEditorFont = font();

  if (auto *corner = findChild<QAbstractButton *>())
    corner->installEventFilter(this);
  UpdateHeaders();
}

// ---- table ----

int TKSWDsgStringGrid::RowCount() const { return FModel->RowCount(); }
void TKSWDsgStringGrid::SetRowCount(int count) { FModel->SetRowCount(count); }
int TKSWDsgStringGrid::ColCount() const { return FModel->ColCount(); }
void TKSWDsgStringGrid::SetColCount(int count) { FModel->SetColCount(count); }
int TKSWDsgStringGrid::FixedRows() const { return FModel->FixedRows(); }
int TKSWDsgStringGrid::FixedCols() const { return FModel->FixedCols(); }
QString TKSWDsgStringGrid::Cells(int col, int row) const { return FModel->Cell(col, row); }
void TKSWDsgStringGrid::SetCells(int col, int row, const QString &text) { FModel->SetCell(col, row, text); }
QVariant TKSWDsgStringGrid::Objects(int row) const { return FModel->RowObject(row); }
void TKSWDsgStringGrid::SetObjects(int row, const QVariant &object) { FModel->SetRowObject(row, object); }
QString TKSWDsgStringGrid::RowHint(int row) const { return FModel->RowHint(row); }

void TKSWDsgStringGrid::SetFixedRows(int count)
{
  FModel->SetFixedRows(count);
  UpdateHeaders();
}

void TKSWDsgStringGrid::SetFixedCols(int count)
{
  FModel->SetFixedCols(count);
  UpdateHeaders();
}

int TKSWDsgStringGrid::ColWidths(int col) const
{
  if (col < 0 || col >= ColCount())
    return -1;
  if (col < FixedCols())
    return FFixedColWidth;
  const int section = col - FixedCols();
  return isColumnHidden(section) ? -1 : columnWidth(section);
}

void TKSWDsgStringGrid::SetColWidths(int col, int width)
{
  if (col < 0 || col >= ColCount())
    return;
  if (col < FixedCols()) {
    FFixedColWidth = width < 0 ? -1 : width;
    UpdateHeaders();
    return;
  }
  const int section = col - FixedCols();
  if (width < 0) {
    setColumnHidden(section, true);
    return;
  }
  setColumnHidden(section, false);
  setColumnWidth(section, width);
}

int TKSWDsgStringGrid::RowHeights(int row) const
{
  if (row < 0 || row >= RowCount())
    return -1;
  if (row < FixedRows())
    return FTopHeader->maximumHeight();
  return rowHeight(row - FixedRows());
}

void TKSWDsgStringGrid::SetRowHeights(int row, int height)
{
  if (row < 0 || row >= RowCount() || height < 0)
    return;
  if (row < FixedRows())
    FTopHeader->setFixedHeight(height);
  else
    setRowHeight(row - FixedRows(), height);
}

int TKSWDsgStringGrid::DefaultRowHeight() const
{
  return FLeftHeader->defaultSectionSize();
}

void TKSWDsgStringGrid::SetDefaultRowHeight(int height)
{
  // As with every row height, the title row follows the default.
  FLeftHeader->setDefaultSectionSize(height);
  FTopHeader->setFixedHeight(height);
}

int TKSWDsgStringGrid::Row() const
{
  const QModelIndex current = FSelection->currentIndex();
  return current.isValid() ? FModel->GridRow(current) : -1;
}

int TKSWDsgStringGrid::Col() const
{
  const QModelIndex current = FSelection->currentIndex();
  return current.isValid() ? FModel->GridCol(current) : -1;
}

void TKSWDsgStringGrid::SetRow(int row)
{
  if (row < FixedRows() || row >= RowCount())
    return;
  const int col = Col() >= FixedCols() ? Col() : FixedCols();
  setCurrentIndex(FModel->IndexOf(col, row));
}

void TKSWDsgStringGrid::SetCol(int col)
{
  if (col < FixedCols() || col >= ColCount())
    return;
  const int row = Row() >= FixedRows() ? Row() : FixedRows();
  setCurrentIndex(FModel->IndexOf(col, row));
}

void TKSWDsgStringGrid::DeleteRow(int row)
{
  if (row < FixedRows() || row >= RowCount())
    return;
  if (RowCount() - FixedRows() <= 1) {
    FModel->ClearRow(row);
    return;
  }
  const int col = Col();
  const bool wasCurrent = Row() == row;
  FSelection->Bypass = true;
  FDeleting = true;
  FModel->RemoveRow(row);
  FDeleting = false;
  if (wasCurrent) {
    // The row that moved into the deleted row's place becomes current (the last one at the end).
    const int next = qMin(row, RowCount() - 1);
    FDeleting = true;
    FSelection->setCurrentIndex(FModel->IndexOf(col, next),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FDeleting = false;
    emit SelectCell(col, next);
  }
  FSelection->Bypass = false;
}

void TKSWDsgStringGrid::InsertRow(int row)
{
  FModel->InsertRow(qBound(FixedRows(), row, RowCount()));
}

void TKSWDsgStringGrid::BeginUpdate()
{
  if (FUpdateCount++ == 0)
    setUpdatesEnabled(false);
  FModel->BeginUpdate();
}

void TKSWDsgStringGrid::EndUpdate()
{
  if (FUpdateCount == 0)
    return;
  FModel->EndUpdate();
  if (--FUpdateCount == 0) {
    setUpdatesEnabled(true);
    Redraw();
  }
}

TTextTable TKSWDsgStringGrid::TextTable() const
{
  TTextTable table;
  table.RowCount = RowCount();
  table.ColCount = ColCount();
  table.Cell = [this](int row, int col) { return Cells(col, row); };
  return table;
}

// ---- options and look ----

void TKSWDsgStringGrid::SetHorzLines(bool on) { FHorzLines = on; Redraw(); }
void TKSWDsgStringGrid::SetVertLines(bool on) { FVertLines = on; Redraw(); }
void TKSWDsgStringGrid::SetDrawRows(bool on) { FDrawRows = on; Redraw(); }
void TKSWDsgStringGrid::SetDrawMods(bool on) { FDrawMods = on; Redraw(); }
void TKSWDsgStringGrid::SetFillSelected(bool on) { FFillSelected = on; Redraw(); }
void TKSWDsgStringGrid::SetHideSelected(bool on) { FHideSelected = on; Redraw(); }

void TKSWDsgStringGrid::SetColSizing(bool on)
{
  FTopHeader->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TKSWDsgStringGrid::SetEditing(bool on)
{
  FModel->Editable = on;
  setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed
                     : QAbstractItemView::NoEditTriggers);
}

void TKSWDsgStringGrid::SetHeaderFrame(bool on)
{
  FHeaderFrame = on;
  UpdateHeaders();
}

void TKSWDsgStringGrid::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  update();
}

void TKSWDsgStringGrid::SetListViewColors(const TListViewColors &colors)
{
  FColors = colors;
  UpdateHeaders();
  Redraw();
}

void TKSWDsgStringGrid::SetListViewStyle(TDSGStyle style)
{
  FColors.SetStyle(style);
  UpdateHeaders();
  Redraw();
}

// ---- column settings ----

void TKSWDsgStringGrid::SetAlignColsRight(const QList<int> &cols)
{
  FAlignRight = QSet<int>(cols.begin(), cols.end());
  Redraw();
}

void TKSWDsgStringGrid::SetAlignColsCenter(const QList<int> &cols)
{
  FAlignCenter = QSet<int>(cols.begin(), cols.end());
  Redraw();
}

void TKSWDsgStringGrid::SetCheckCols(const QList<int> &cols)
{
  FCheckCols = QSet<int>(cols.begin(), cols.end());
  Redraw();
}

void TKSWDsgStringGrid::SetColorCols(const QList<int> &cols, const QColor &color)
{
  FColorCols = QSet<int>(cols.begin(), cols.end());
  FColorColsColor = color;
  Redraw();
}

void TKSWDsgStringGrid::SetColorRows(int col, const QColor &color, bool noEmpty)
{
  FColorRowsCol = col;
  FColorRowsColor = color;
  FColorRowsNoEmpty = noEmpty;
  Redraw();
}

void TKSWDsgStringGrid::SetStrikeCol(int col)
{
  FStrikeCol = col;
  Redraw();
}

void TKSWDsgStringGrid::SetActiveRows(int col, const QColor &inactiveColor, bool activeMode)
{
  FActiveCol = col;
  FActiveColor = inactiveColor;
  FActiveMode = activeMode;
  Redraw();
}

TDsgAlign TKSWDsgStringGrid::GetColAlign(int col) const
{
  if (FAlignRight.contains(col))
    return daRight;
  if (FAlignCenter.contains(col))
    return daCenter;
  return daLeft;
}

bool TKSWDsgStringGrid::GetCheckCol(int col) const { return FCheckCols.contains(col); }
bool TKSWDsgStringGrid::GetColorsCol(int col) const { return FColorCols.contains(col); }

TGridCellLook TKSWDsgStringGrid::CellLook(int col, int row, bool selected, bool focused) const
{
  const TListViewColors &c = FColors;
  TGridCellLook look;
  look.Text = Cells(col, row);
  if (selected) {
    look.Back1 = focused ? c.BarFocused1 : c.BarSelected1;
    look.Back2 = focused ? c.BarFocused2 : c.BarSelected2;
  } else if (GetColorsCol(col)) {
    look.Back1 = look.Back2 = FColorColsColor;
  } else if (FColorRowsCol >= 0 && FColorRowsNoEmpty != Cells(FColorRowsCol, row).isEmpty()) {
    look.Back1 = look.Back2 = FColorRowsColor;
  } else if (FDrawMods && row % 2 == 1) {
    look.Back1 = c.ModsColor1;
    look.Back2 = c.ModsColor2;
  } else {
    look.Back1 = c.BarColor1;
    look.Back2 = c.BarColor2;
  }
  look.Gradient = FFillSelected;
  look.Check = GetCheckCol(col);
  look.TextColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
  if (FActiveCol >= 0 && FActiveMode == Cells(FActiveCol, row).isEmpty())
    look.TextColor = FActiveColor;
  look.Align = AlignmentFlags(GetColAlign(col));
  look.Strike = FStrikeCol >= 0 && col != FStrikeCol && row >= FixedRows() && !Cells(FStrikeCol, row).isEmpty();
  if (selected && FHideSelected)
    look.SelectedFrame = focused ? c.LineFocused : c.LineColor;
  look.HorzLine = FHorzLines;
  look.VertLine = FVertLines;
  look.GridLineColor = c.LineColor;
  return look;
}

// ---- events ----

bool TKSWDsgStringGrid::event(QEvent *e)
{
  const bool result = QTableView::event(e);
  if (e->type() == QEvent::Paint)
    PaintWidgetBorder(this, FBorderColor);
  return result;
}

bool TKSWDsgStringGrid::viewportEvent(QEvent *e)
{
  if (e->type() == QEvent::ToolTip) {
    const auto *help = static_cast<QHelpEvent *>(e);
    const QModelIndex index = indexAt(help->pos());
    const QString hint = FShowRowHint && index.isValid() ? RowHint(FModel->GridRow(index)) : QString();
    if (hint.isEmpty()) {
      QToolTip::hideText();
      return true;
    }
    // Leaving the row hides the hint, so the next row's hint shows on its own.
    const QRect rowRect(0, rowViewportPosition(index.row()), viewport()->width(), rowHeight(index.row()));
    // Cell texts are the user's: shown as written, never as markup.
    QToolTip::showText(help->globalPos(), PlainHint(hint), viewport(), rowRect);
    return true;
  }
  return QTableView::viewportEvent(e);
}

bool TKSWDsgStringGrid::eventFilter(QObject *watched, QEvent *e)
{
  // The top-left corner shows the cell (0, 0) as a fixed cell.
  if (e->type() == QEvent::Paint && watched->isWidgetType()) {
    auto *corner = static_cast<QWidget *>(watched);
    QPainter p(corner);
    const QColor text = palette().color(QPalette::Text);
    TKSWDsgHeaderView::PaintCell(&p, corner->rect(), Cells(0, 0), AlignmentFlags(GetColAlign(0)), FColors,
                                 FHeaderFrame, font(), text);
    return true;
  }
  return QTableView::eventFilter(watched, e);
}

void TKSWDsgStringGrid::focusInEvent(QFocusEvent *e)
{
  QTableView::focusInEvent(e);
  viewport()->update();  // the selection bar changes colour with the focus
}

void TKSWDsgStringGrid::focusOutEvent(QFocusEvent *e)
{
  QTableView::focusOutEvent(e);
  viewport()->update();
}

void TKSWDsgStringGrid::UpdateHeaders()
{
  for (TKSWDsgHeaderView *h : {FTopHeader, FLeftHeader}) {
    h->SetColors(FColors);
    h->SetHeaderFrame(FHeaderFrame);
  }
  FTopHeader->setVisible(FixedRows() > 0);
  FLeftHeader->setVisible(FixedCols() > 0 && FFixedColWidth >= 0);
  if (FFixedColWidth >= 0)
    FLeftHeader->setFixedWidth(FFixedColWidth);
  FLeftHeader->AfterPaintSection = [this](QPainter *p, int section, const QRect &r) {
    emit DrawCell(p, 0, section + FixedRows(), r, false);
  };
  FTopHeader->AfterPaintSection = [this](QPainter *p, int section, const QRect &r) {
    emit DrawCell(p, section + FixedCols(), 0, r, false);
  };
}

void TKSWDsgStringGrid::Redraw()
{
  viewport()->update();
  FTopHeader->viewport()->update();
  FLeftHeader->viewport()->update();
}
