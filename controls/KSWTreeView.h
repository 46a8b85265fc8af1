#pragma once
// Styled tree view over any item model: whole-row gradient selection (also without focus), node
// pictures, a one-pixel border, read-only. No expand buttons or lines are drawn; Space, or Enter on
// the selected node, opens and closes a node with children. A node's text is its display role.

#include "KSWTreeViewColors.h"

#include <QPixmap>
#include <QTreeView>

class TKSWTreeView : public QTreeView {
  Q_OBJECT
public:
  explicit TKSWTreeView(QWidget *parent = nullptr);

  bool ShowImages() const { return FShowImages; }
  void SetShowImages(bool on);
  const TTreeViewColors &TreeViewColors() const { return FColors; }
  void SetTreeViewColors(const TTreeViewColors &colors);
  // Level-0 nodes closed and open, deeper nodes unselected and selected. A picture without
  // transparency is made transparent by the colour of its top-left pixel.
  void SetNodePictures(const QPixmap &closed, const QPixmap &open, const QPixmap &leaf, const QPixmap &leafSelected);

  // One row: background bar, picture at textLeft + 1, text at textLeft + 18 (+ 1 without picture).
  static void PaintNode(QPainter *p, const QRect &row, int textLeft, const QString &text, bool selected,
                        bool focused, const QPixmap &picture, const TTreeViewColors &colors, const QFont &font,
                        const QColor &textColor);

protected:
  bool event(QEvent *e) override;
  void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}
  void keyPressEvent(QKeyEvent *e) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;
  void mousePressEvent(QMouseEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

private:
  bool FShowImages = true;
  TTreeViewColors FColors;
  QPixmap FClosed, FOpen, FLeaf, FLeafSelected;

  QPixmap PictureFor(const QModelIndex &index, bool selected) const;
};
