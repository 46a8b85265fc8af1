#pragma once
// Styled string grid: a table of texts with one data object per row, drawn in the list-view colours.
// Row 0 is the title row and column 0 the fixed column (FixedRows, FixedCols: 0 or 1 each); all
// methods take grid coordinates (column, row) with the fixed ones included. A column width of -1
// hides the column.

#include "KSWDsgListViewColors.h"
#include "KSWDsgStringGridDelegate.h"
#include "KSWDsgTypes.h"
#include "Unit_Func_CSV.h"

#include <QSet>
#include <QTableView>
#include <functional>

class TKSWDsgHeaderView;
class TKSWDsgStringGridModel;
class TKSWDsgStringGridSelection;

class TKSWDsgStringGrid : public QTableView {
  Q_OBJECT
public:
  explicit TKSWDsgStringGrid(QWidget *parent = nullptr);

  // Table
  int RowCount() const;
  void SetRowCount(int count);
  int ColCount() const;
  void SetColCount(int count);
  int FixedRows() const;
  void SetFixedRows(int count);
  int FixedCols() const;
  void SetFixedCols(int count);
  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString &text);
  // The row's data object; the grid keeps a copy and drops it with the row.
  QVariant Objects(int row) const;
  void SetObjects(int row, const QVariant &object);
  int ColWidths(int col) const;  // -1 for a hidden column
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  int DefaultRowHeight() const;
  void SetDefaultRowHeight(int height);
  // Current cell; -1 when there is none. Setting it asks the OnSelectCell handler first.
  int Row() const;
  void SetRow(int row);
  int Col() const;
  void SetCol(int col);

  // Deletes the row when more than one data row exists; the only data row is emptied instead.
  void DeleteRow(int row);
  // An empty row at that position, never above the fixed rows.
  void InsertRow(int row);
  // Drawing is suspended until the matching EndUpdate, which redraws the whole grid.
  void BeginUpdate();
  void EndUpdate();
  // The texts of every row and column, for the CSV export.
  TTextTable TextTable() const;

  // Options
  bool HorzLines() const { return FHorzLines; }
  void SetHorzLines(bool on);
  bool VertLines() const { return FVertLines; }
  void SetVertLines(bool on);
  void SetColSizing(bool on);  // the user may resize the columns
  void SetEditing(bool on);    // in-place editor

  // Look
  bool DrawRows() const { return FDrawRows; }
  void SetDrawRows(bool on);
  bool DrawMods() const { return FDrawMods; }
  void SetDrawMods(bool on);
  bool HeaderFrame() const { return FHeaderFrame; }
  void SetHeaderFrame(bool on);
  bool ShowRowHint() const { return FShowRowHint; }
  void SetShowRowHint(bool on) { FShowRowHint = on; }
  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  QColor EditorColor() const { return FEditorColor; }
  void SetEditorColor(const QColor &color) { FEditorColor = color; }
  QFont EditorFont() const { return FEditorFont; }
  void SetEditorFont(const QFont &font) { FEditorFont = font; }
  const TListViewColors &ListViewColors() const { return FColors; }
  void SetListViewColors(const TListViewColors &colors);
  TDSGStyle ListViewStyle() const { return FColors.Style(); }
  void SetListViewStyle(TDSGStyle style);
  bool FillSelected() const { return FFillSelected; }
  void SetFillSelected(bool on);
  bool HideSelected() const { return FHideSelected; }
  void SetHideSelected(bool on);

  // Column settings; every column reference defaults to none.
  void SetAlignColsRight(const QList<int> &cols);
  void SetAlignColsCenter(const QList<int> &cols);
  void SetCheckCols(const QList<int> &cols);
  void SetColorCols(const QList<int> &cols, const QColor &color = QColor(0xDFE6E6));
  void SetColorRows(int col, const QColor &color = QColor(0xDFE6E6), bool noEmpty = true);
  void SetStrikeCol(int col);
  void SetActiveRows(int col, const QColor &inactiveColor = QColor(0x706F77), bool activeMode = true);
  TDsgAlign GetColAlign(int col) const;
  bool GetCheckCol(int col) const;
  bool GetColorsCol(int col) const;

  // How a data cell is drawn, from the settings above and the cell's row.
  TGridCellLook CellLook(int col, int row, bool selected, bool focused) const;
  QString RowHint(int row) const;

  // Asked before the current cell moves (by mouse, keyboard or program); false refuses the move.
  using TSelectCellEvent = std::function<bool(int col, int row)>;
  void SetOnSelectCell(TSelectCellEvent handler) { FOnSelectCell = std::move(handler); }

signals:
  // The current cell has moved.
  void SelectCell(int col, int row);
  // After the grid has drawn a cell in its style, so the owner can draw on top.
  void DrawCell(QPainter *painter, int col, int row, const QRect &rect, bool selected);

protected:
  bool event(QEvent *e) override;
  bool viewportEvent(QEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

private:
  TKSWDsgStringGridModel *FModel;
  TKSWDsgStringGridSelection *FSelection;
  TKSWDsgHeaderView *FTopHeader;
  TKSWDsgHeaderView *FLeftHeader;
  int FUpdateCount = 0;
  int FFixedColWidth = 64;  // -1: hidden
  bool FDeleting = false;
  bool FHorzLines = true, FVertLines = true;
  bool FDrawRows = true, FDrawMods = false, FHeaderFrame = true, FShowRowHint = true;
  bool FFillSelected = true, FHideSelected = false;
  QColor FBorderColor = QColor(0x9FAEC2);
  QColor FEditorColor = QColor(0xE2E3CA);
  QFont FEditorFont;
  TListViewColors FColors{dsStandard};
  QSet<int> FAlignRight, FAlignCenter, FCheckCols, FColorCols;
  QColor FColorColsColor = QColor(0xDFE6E6);
  int FColorRowsCol = -1;
  QColor FColorRowsColor = QColor(0xDFE6E6);
  bool FColorRowsNoEmpty = true;
  int FStrikeCol = -1;
  int FActiveCol = -1;
  QColor FActiveColor = QColor(0x706F77);
  bool FActiveMode = true;
  TSelectCellEvent FOnSelectCell;

  void UpdateHeaders();
  void Redraw();
};
