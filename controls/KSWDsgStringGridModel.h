#pragma once
// Texts of the string grid, one data object per row. Addressed in grid coordinates (column, row),
// fixed rows and columns included; to its view it shows only the data cells and hands the title
// row and the fixed column over as header data. Nothing is formatted in advance.

#include <QAbstractTableModel>
#include <QVariant>
#include <QVector>
#include <functional>

class TKSWDsgStringGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TKSWDsgStringGridModel(QObject *parent = nullptr);

  int RowCount() const { return FRows.size(); }
  void SetRowCount(int count);   // at least FixedRows + 1
  int ColCount() const { return FColCount; }
  void SetColCount(int count);   // at least FixedCols + 1
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int count);  // 0 or 1
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int count);  // 0 or 1

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString &text);
  QVariant RowObject(int row) const;
  void SetRowObject(int row, const QVariant &object);

  void InsertRow(int row);    // empty row at row, FixedRows <= row <= RowCount
  void RemoveRow(int row);
  void ClearRow(int row);     // empties the cells and drops the data object

  // One line per non-fixed column with a text in this row: title + ": " + text, "|" shown as "/".
  QString RowHint(int row) const;

  // Cell changes between these two are announced once, at the end.
  void BeginUpdate();
  void EndUpdate();

  // Grid coordinates of a model index, and back.
  int GridRow(const QModelIndex &index) const { return index.row() + FFixedRows; }
  int GridCol(const QModelIndex &index) const { return index.column() + FFixedCols; }
  QModelIndex IndexOf(int col, int row) const { return index(row - FFixedRows, col - FFixedCols); }

  std::function<Qt::Alignment(int col)> ColAlignment;
  std::function<bool(int col)> IsCheckCol;
  bool Editable = false;

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
  struct TRow {
    QVector<QString> Cells;
    QVariant Object;
  };
  QVector<TRow> FRows;
  int FColCount = 0;
  int FFixedRows = 0;
  int FFixedCols = 0;
  int FUpdateCount = 0;

  bool Valid(int col, int row) const { return row >= 0 && row < FRows.size() && col >= 0 && col < FColCount; }
  void AnnounceCell(int col, int row);
  QVariant CellData(int col, int row, int role) const;
};
