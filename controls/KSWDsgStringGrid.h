#pragma once
// Styled string grid: a table view in the list-view colours over any table model. The model's
// horizontal header data is the title row, drawn as fixed cells; columns marked fixed are drawn as
// fixed cells as well. Whole rows are selected, and every move of the current row asks the owner
// first: the gate sits in the selection model, so clicks, arrow keys, Home/End, PageUp/PageDown,
// keyboard search and calls from the program all pass it. A column width of -1 hides the column.

#include "KSWDsgListViewColors.h"

#include <QSet>
#include <QTableView>
#include <functional>

class TKSWDsgHeaderView;
class TKSWDsgStringGridDelegate;
class TKSWDsgStringGridSelection;

class TKSWDsgStringGrid : public QTableView {
  Q_OBJECT
public:
  explicit TKSWDsgStringGrid(QWidget *parent = nullptr);

  // Sets the model together with the grid's gated selection model.
  void setModel(QAbstractItemModel *model) override;
  // The grid draws its cells with this delegate (or one derived from it); the grid owns it.
  void SetDelegate(TKSWDsgStringGridDelegate *delegate);

  // Current row, -1 when there is none.
  int CurrentRow() const;
  // Makes the row current (through the gate, like every move) and scrolls it into view.
  void SelectRow(int row);
  // Width of a column, -1 when it is hidden; a width of -1 hides it.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int TitleHeight() const;
  void SetTitleHeight(int height);

  // Look
  const TListViewColors &ListViewColors() const { return FColors; }
  void SetListViewStyle(TDSGStyle style);
  bool DrawMods() const { return FDrawMods; }
  void SetDrawMods(bool on);
  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  // Columns drawn like the title row (a number column, for instance).
  void SetFixedCols(const QList<int> &cols);
  bool IsFixedCol(int col) const { return FFixedCols.contains(col); }

  // The hint over a data cell: one line per shown column that is not fixed and has text in the
  // row, title + ": " + text, every "|" (a line split) as "/". Shown as plain text.
  bool ShowRowHint() const { return FShowRowHint; }
  void SetShowRowHint(bool on) { FShowRowHint = on; }
  QString RowHint(int row) const;

  // Asked before the current row moves to another row; false keeps it where it is.
  std::function<bool(int row)> OnSelectRow;

signals:
  // The current row has moved; -1 when there is none.
  void RowChanged(int row);

protected:
  bool viewportEvent(QEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  TKSWDsgHeaderView *FHeader;
  TKSWDsgStringGridSelection *FSelection = nullptr;
  TListViewColors FColors{dsStandard};
  QColor FBorderColor = QColor(0x9FAEC2);
  bool FDrawMods = false;
  QSet<int> FFixedCols;
  bool FShowRowHint = true;
  int FHintRow = -1;  // the row whose hint is shown

  bool Allowed(int row);
  void ApplyLook();
};
