#pragma once
// Styled list view in report style: owner-drawn rows with gradient bars, grid lines, whole-row
// selection, read-only. Column 0 holds the caption, column n the sub-item n - 1; each item carries
// one data object (Qt::UserRole of column 0).

#include "KSWDsgListViewColors.h"
#include "KSWDsgListViewDelegate.h"
#include "KSWDsgTypes.h"

#include <QSet>
#include <QTreeWidget>

class TKSWDsgHeaderView;

class TKSWDsgListView : public QTreeWidget {
  Q_OBJECT
public:
  explicit TKSWDsgListView(QWidget *parent = nullptr);

  void AddColumn(const QString &caption, int width, Qt::Alignment align = Qt::AlignLeft);
  QTreeWidgetItem *AddItem(const QString &caption, const QStringList &subItems = {},
                           const QVariant &data = QVariant());
  int ItemCount() const { return topLevelItemCount(); }
  QTreeWidgetItem *Item(int index) const { return topLevelItem(index); }
  static QVariant ItemData(const QTreeWidgetItem *item);
  void SetItemChecked(QTreeWidgetItem *item, bool checked);
  static bool ItemChecked(const QTreeWidgetItem *item);

  // The first item whose sub-item subIndex contains text, ignoring case; with autoSelect it
  // becomes the selected item and is scrolled into view. nullptr when there is none.
  QTreeWidgetItem *FindSubItem(int subIndex, const QString &text, bool autoSelect);

  // Sorts by column n (0 caption, n sub-item n - 1) using SortStyle; -1: unsorted.
  int ColumnSort() const { return FColumnSort; }
  void SetColumnSort(int column);
  // Sorts again by the current column, after items were added.
  void Sort();
  void SetColumnDescending(int column, bool descending);
  bool ColumnDescending(int column) const { return FDescending.contains(column); }
  TSortStyle SortStyle() const { return FSortStyle; }
  void SetSortStyle(TSortStyle style) { FSortStyle = style; }
  // < 0, 0, > 0 as a sorts before, with or after b.
  static int CompareTexts(const QString &a, const QString &b, TSortStyle style);

  bool SelBold() const { return FSelBold; }
  void SetSelBold(bool on);
  bool DrawMods() const { return FDrawMods; }
  void SetDrawMods(bool on);
  bool IndexDraw() const { return FIndexDraw; }
  void SetIndexDraw(bool on);
  bool FixedCols() const { return FFixedCols; }
  void SetFixedCols(bool on);
  bool CheckedOn() const { return FCheckedOn; }
  void SetCheckedOn(bool on);
  bool HeaderFrame() const { return FHeaderFrame; }
  void SetHeaderFrame(bool on);
  bool CenterCaption() const { return FCenterCaption; }
  void SetCenterCaption(bool on);
  bool GridLines() const { return FGridLines; }
  void SetGridLines(bool on);
  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  const TListViewColors &ListViewColors() const { return FColors; }
  void SetListViewColors(const TListViewColors &colors);
  TDSGStyle ListViewStyle() const { return FColors.Style(); }
  void SetListViewStyle(TDSGStyle style);

  TListViewCellLook CellLook(int row, int column, bool selected, bool focused) const;
  // Every value of the item, one line per column: caption + ": " + value (the value alone
  // under a column without caption); empty values are left out.
  QString ItemHint(const QTreeWidgetItem *item) const;

protected:
  bool event(QEvent *e) override;
  bool viewportEvent(QEvent *e) override;
  void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

private:
  TKSWDsgHeaderView *FHeader;
  bool FSelBold = true, FDrawMods = true, FIndexDraw = false, FFixedCols = false, FCheckedOn = false;
  bool FHeaderFrame = true, FCenterCaption = false, FGridLines = true;
  TSortStyle FSortStyle = sAlphaNum;
  int FColumnSort = -1;
  QSet<int> FDescending;
  QColor FBorderColor = QColor(0x9FAEC2);
  TListViewColors FColors{dsStandard};

  void Redraw();
};
