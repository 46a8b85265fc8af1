/*
 * Keeps the grid texts as rows, each with ColCount strings and one QVariant object, addressed in
 * grid coordinates with at most one fixed row and one fixed column. Views see only the data cells:
 * a model row or column is the grid row or column minus the fixed count. The fixed row and column
 * come back as header data. Each change goes through begin/end notifications or AnnounceCell,
 * which stays silent while BeginUpdate calls are open; EndUpdate then announces the whole table
 * and both headers once.
 */
#include "KSWDsgStringGridModel.h"

TKSWDsgStringGridModel::TKSWDsgStringGridModel(QObject *parent)
  : QAbstractTableModel(parent)
{
}

void TKSWDsgStringGridModel::SetRowCount(int count)
{
  // One data row beyond the fixed rows always remains: with one fixed row, SetRowCount(0) gives 2
  // rows.
  count = qMax(count, FFixedRows + 1);
  const int old = FRows.size();
  if (count == old)
    return;
  if (count > old) {
    // Ranges are in model rows: growing from 3 to 5 grid rows with one fixed row inserts model
    // rows 2 to 3.
    beginInsertRows(QModelIndex(), old - FFixedRows, count - FFixedRows - 1);
    FRows.resize(count);
    for (int r = old; r < count; ++r)
      FRows[r].Cells.resize(FColCount);
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), count - FFixedRows, old - FFixedRows - 1);
    FRows.resize(count);
    endRemoveRows();
  }
}

void TKSWDsgStringGridModel::SetColCount(int count)
{
  count = qMax(count, FFixedCols + 1);
  if (count == FColCount)
    return;
  // The begin call must come before FColCount changes, since both range bounds use the old count.
  if (count > FColCount)
    beginInsertColumns(QModelIndex(), FColCount - FFixedCols, count - FFixedCols - 1);
  else
    beginRemoveColumns(QModelIndex(), count - FFixedCols, FColCount - FFixedCols - 1);
  const bool growing = count > FColCount;
  FColCount = count;
  for (TRow &row : FRows)
    row.Cells.resize(count);
  if (growing)
    endInsertColumns();
  else
    endRemoveColumns();
}

void TKSWDsgStringGridModel::SetFixedRows(int count)
{
  // Only 0 or 1 fixed rows exist. A reset is used because every model row index shifts by one.
  count = qBound(0, count, 1);
  if (count == FFixedRows)
    return;
  beginResetModel();
  FFixedRows = count;
  // Adding the fixed row to a one-row grid grows it to two rows so a data row remains; new rows
  // get ColCount empty cells.
  if (FRows.size() < count + 1) {
    FRows.resize(count + 1);
    for (TRow &row : FRows)
      row.Cells.resize(FColCount);
  }
  endResetModel();
}

void TKSWDsgStringGridModel::SetFixedCols(int count)
{
  count = qBound(0, count, 1);
  if (count == FFixedCols)
    return;
  beginResetModel();
  FFixedCols = count;
  if (FColCount < count + 1) {
    FColCount = count + 1;
    for (TRow &row : FRows)
      row.Cells.resize(FColCount);
  }
  endResetModel();
}

QString TKSWDsgStringGridModel::Cell(int col, int row) const
{
  return Valid(col, row) ? FRows[row].Cells[col] : QString();
}

void TKSWDsgStringGridModel::SetCell(int col, int row, const QString &text)
{
  if (!Valid(col, row))
    return;
  QString &cell = FRows[row].Cells[col];
  if (cell == text)
    return;
  cell = text;
  AnnounceCell(col, row);
}

QVariant TKSWDsgStringGridModel::RowObject(int row) const
{
  return row >= 0 && row < FRows.size() ? FRows[row].Object : QVariant();
}

void TKSWDsgStringGridModel::SetRowObject(int row, const QVariant &object)
{
  if (row >= 0 && row < FRows.size())
    FRows[row].Object = object;
}

void TKSWDsgStringGridModel::InsertRow(int row)
{
  // An out-of-range index clamps: below FixedRows inserts at the first data row, and beyond
  // RowCount appends.
  row = qBound(FFixedRows, row, FRows.size());
  beginInsertRows(QModelIndex(), row - FFixedRows, row - FFixedRows);
  TRow empty;
  empty.Cells.resize(FColCount);
  FRows.insert(row, empty);
  endInsertRows();
}

void TKSWDsgStringGridModel::RemoveRow(int row)
{
  // Fixed rows are never removed; indexes out of range do nothing.
  if (row < FFixedRows || row >= FRows.size())
    return;
  beginRemoveRows(QModelIndex(), row - FFixedRows, row - FFixedRows);
  FRows.remove(row);
  endRemoveRows();
}

void TKSWDsgStringGridModel::ClearRow(int row)
{
  // Unlike RemoveRow, this also clears a fixed row; only cells that held text are announced.
  if (row < 0 || row >= FRows.size())
    return;
  TRow &r = FRows[row];
  r.Object = QVariant();
  for (int c = 0; c < FColCount; ++c) {
    if (!r.Cells[c].isEmpty()) {
      r.Cells[c].clear();
      AnnounceCell(c, row);
    }
  }
}

QString TKSWDsgStringGridModel::RowHint(int row) const
{
  if (row < FFixedRows || row >= FRows.size())
    return QString();
  // In the grid a "|" splits a text into two lines; in the hint it shows as "/", so title
  // "Name|first" with text "A" gives "Name/first: A".
  const QLatin1Char bar('|'), slash('/');
  QStringList lines;
  for (int c = FFixedCols; c < FColCount; ++c) {
    const QString text = FRows[row].Cells[c];
    if (text.isEmpty())
      continue;
    const QString title = FFixedRows > 0 ? FRows[0].Cells[c] : QString();
    lines << QString(title).replace(bar, slash) + QStringLiteral(": ") + QString(text).replace(bar, slash);
  }
  return lines.join(QLatin1Char('\n'));
}

void TKSWDsgStringGridModel::BeginUpdate()
{
  ++FUpdateCount;
}

void TKSWDsgStringGridModel::EndUpdate()
{
  // An unmatched EndUpdate returns at once; only the call that closes the outermost BeginUpdate
  // announces.
  if (FUpdateCount == 0 || --FUpdateCount > 0)
    return;
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  if (columnCount() > 0)
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (rowCount() > 0)
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void TKSWDsgStringGridModel::AnnounceCell(int col, int row)
{
  if (FUpdateCount > 0)
    return;
  // Title-row cells map to horizontal header sections, fixed-column cells to vertical ones, and
  // data cells to dataChanged; the corner cell is announced nowhere.
  if (row < FFixedRows && col >= FFixedCols)
    emit headerDataChanged(Qt::Horizontal, col - FFixedCols, col - FFixedCols);
  else if (col < FFixedCols && row >= FFixedRows)
    emit headerDataChanged(Qt::Vertical, row - FFixedRows, row - FFixedRows);
  else if (row >= FFixedRows && col >= FFixedCols) {
    const QModelIndex i = IndexOf(col, row);
    emit dataChanged(i, i);
  }
}

int TKSWDsgStringGridModel::rowCount(const QModelIndex &parent) const
{
  // Never negative, even when RowCount is below FixedRows.
  return parent.isValid() ? 0 : qMax(0, int(FRows.size()) - FFixedRows);
}

int TKSWDsgStringGridModel::columnCount(const QModelIndex &parent) const
{
  return parent.isValid() ? 0 : qMax(0, FColCount - FFixedCols);
}

QVariant TKSWDsgStringGridModel::CellData(int col, int row, int role) const
{
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return Cell(col, row);
  case Qt::AccessibleTextRole:
    // In data rows of a check column the accessible text is empty; elsewhere "|" line splits are
    // read as spaces.
    if (IsCheckCol && IsCheckCol(col) && row >= FFixedRows)
      return QString();  // the check state speaks for the cell
    return Cell(col, row).replace(QLatin1Char('|'), QLatin1Char(' '));
  case Qt::TextAlignmentRole:
    // Vertical alignment is always top here; the delegate keeps only the horizontal part.
    return ColAlignment ? QVariant(int(ColAlignment(col) | Qt::AlignTop)) : QVariant();
  case Qt::CheckStateRole:
    if (IsCheckCol && IsCheckCol(col) && row >= FFixedRows)
      return Cell(col, row).trimmed().isEmpty() ? Qt::Unchecked : Qt::Checked;
    return QVariant();
  default:
    return QVariant();
  }
}

QVariant TKSWDsgStringGridModel::data(const QModelIndex &index, int role) const
{
  if (!index.isValid())
    return QVariant();
  if (role == Qt::ToolTipRole)
    return QVariant();  // the grid shows the row hint itself
  return CellData(GridCol(index), GridRow(index), role);
}

bool TKSWDsgStringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
  if (!index.isValid() || role != Qt::EditRole)
    return false;
  SetCell(GridCol(index), GridRow(index), value.toString());
  return true;
}

QVariant TKSWDsgStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (role == Qt::ToolTipRole)
    return QVariant();
  if (orientation == Qt::Horizontal)
    return FFixedRows > 0 ? CellData(section + FFixedCols, 0, role) : QVariant();
  return FFixedCols > 0 ? CellData(0, section + FFixedRows, role) : QVariant();
}

Qt::ItemFlags TKSWDsgStringGridModel::flags(const QModelIndex &index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Editable applies to every data cell at once.
  if (Editable)
    f |= Qt::ItemIsEditable;
  if (IsCheckCol && IsCheckCol(GridCol(index)))
    f |= Qt::ItemIsUserCheckable;  // so assistive technology reads the cell as a check box
  return f;
}
