/*
 * Paints a QTreeView row by row without Qt's branch decorations: drawRow works out each node's
 * depth and indent and hands off to the static PaintNode. PaintNode draws the selection gradient
 * (focused or unfocused colours), the node picture and the display text. Pictures come from
 * PictureFor: folders for level-0 nodes and pages for deeper ones, drawn here or replaced through
 * SetNodePictures. Key, mouse, selection and focus overrides keep a chosen node selected and open
 * or close nodes from the keyboard. The border is painted after the base class has painted.
 */
#include "KSWTreeView.h"

#include "KSW_DrawnIcon.h"
#include "KSW_Utils.h"

#include <QBitmap>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

// Rows as high as the text plus a little air, and never lower than the pictures.
class TTreeRowDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Example: a 15 px font line gives 19 px rows; a smaller font still gets 18, which leaves room
  // for the 16 px pictures.
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
  {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return QSize(size.width(), qMax(18, option.fontMetrics.height() + 4));
  }
};

// A 16x16 folder on a transparent ground, drawn by PaintFolder. open picks the open or closed
// shape.
QPixmap Folder(bool open)
{
  QPixmap pix(16, 16);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  PaintFolder(p, open);
  return pix;
}

QPixmap Page(bool selected)
{
  QPixmap pix(16, 16);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(selected ? QColor(0x2A6DB5) : QColor(0x7B8B91), 1));
  p.setBrush(selected ? QColor(0xDCEAFF) : QColor(Qt::white));
  QPolygonF sheet;
  sheet << QPointF(3.5, 1.5) << QPointF(9.5, 1.5) << QPointF(12.5, 4.5) << QPointF(12.5, 14.5)
        << QPointF(3.5, 14.5);
  p.drawPolygon(sheet);
  p.setPen(QPen(selected ? QColor(0x2A6DB5) : QColor(0xA0A8B0), 1));
  // The text lines on the sheet are at y = 6, 8, 10 and 12.
  for (int y = 6; y <= 12; y += 2)
    p.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
  return pix;
}

QPixmap TransparentByCorner(const QPixmap &pix)
{
  // A pixmap that already has alpha is returned as it is. Otherwise every pixel with the colour of
  // pixel (0, 0) is masked out.
  if (pix.isNull() || pix.hasAlphaChannel())
    return pix;
  QPixmap result = pix;
  const QColor corner = pix.toImage().pixelColor(0, 0);
  result.setMask(pix.createMaskFromColor(corner, Qt::MaskInColor));
  return result;
}

}  // namespace

TKSWTreeView::TKSWTreeView(QWidget *parent)
  : QTreeView(parent)
{
  setHeaderHidden(true);
  setItemDelegate(new TTreeRowDelegate(this));
  // Without root decoration or branch drawing, the indent is the only sign of depth. drawRow adds
  // the extra indentation step only when root decoration is switched on.
  setRootIsDecorated(false);
  setIndentation(19);
  // Uniform heights fit here because the delegate gives every row the same height for the view's
  // single font.
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(10);
  setFont(f);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  // The drawn pictures are the defaults until SetNodePictures replaces them.
  FClosed = Folder(false);
  FOpen = Folder(true);
  FLeaf = Page(false);
  FLeafSelected = Page(true);
}

void TKSWTreeView::SetShowImages(bool on)
{
  FShowImages = on;
  viewport()->update();
}

void TKSWTreeView::SetTreeViewColors(const TTreeViewColors &colors)
{
  FColors = colors;
  // The border is painted on the widget itself, in event, while rows are painted on the viewport,
  // so both need a repaint.
  update();
  viewport()->update();
}

void TKSWTreeView::SetNodePictures(const QPixmap &closed, const QPixmap &open, const QPixmap &leaf,
                                   const QPixmap &leafSelected)
{
  FClosed = TransparentByCorner(closed);
  FOpen = TransparentByCorner(open);
  FLeaf = TransparentByCorner(leaf);
  FLeafSelected = TransparentByCorner(leafSelected);
  viewport()->update();
}

QPixmap TKSWTreeView::PictureFor(const QModelIndex &index, bool selected) const
{
  // Top-level nodes show the open or closed folder according to their expanded state. Deeper nodes
  // show the page that matches their selection.
  if (!index.parent().isValid())
    return isExpanded(index) ? FOpen : FClosed;
  return selected ? FLeafSelected : FLeaf;
}

void TKSWTreeView::PaintNode(QPainter *p, const QRect &row, int textLeft, const QString &text, bool selected,
                             bool focused, const QPixmap &picture, const TTreeViewColors &colors,
                             const QFont &font, const QColor &textColor)
{
  p->save();
  // A selected row uses the focused gradient only while the tree has focus; an unselected row is
  // plain white.
  if (selected && focused)
    DrawGradient(p, row, colors.Focused1, colors.Focused2);
  else if (selected)
    DrawGradient(p, row, colors.Selected1, colors.Selected2);
  else
    p->fillRect(row, Qt::white);
  int x = textLeft + 1;
  if (!picture.isNull()) {
    p->drawPixmap(textLeft + 1, row.top() + (row.height() - picture.height()) / 2, picture);
    // The text starts 18 px in: 1 px margin, 16 px picture and 1 px gap. Without a picture it
    // starts 1 px in.
    x = textLeft + 18;
  }
  p->setFont(font);
  p->setPen(textColor);
  p->drawText(QRect(x, row.top() + 1, row.right() - x, row.height() - 1),
              int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine), text);
  p->restore();
}

void TKSWTreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
  const bool selected = selectionModel()->isSelected(index);
  int level = 0;
  // The depth is the number of valid parents; a top-level node has depth 0.
  for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
    ++level;
  // The background bar covers the whole viewport width, whatever the column widths are.
  const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
  // Example: at depth 2 with indentation 19 and no horizontal scroll, the text starts 38 px right
  // of option.rect.left(). Scrolling shifts it left by header()->offset().
  const int textLeft = option.rect.left() + level * indentation() - header()->offset() +
                       (rootIsDecorated() ? indentation() : 0);
  const QColor textColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
  PaintNode(painter, row, textLeft, index.data().toString(), selected, hasFocus(),
            FShowImages ? PictureFor(index, selected) : QPixmap(), FColors, font(), textColor);
}

bool TKSWTreeView::event(QEvent *e)
{
  // The base class paints first, so the border drawn afterwards stays on top of its frame.
  const bool result = QTreeView::event(e);
  if (e->type() == QEvent::Paint)
    PaintWidgetBorder(this, FColors.BorderColor);
  return result;
}

void TKSWTreeView::keyPressEvent(QKeyEvent *e)
{
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const QModelIndex item = currentIndex();
  // Space toggles any current node that has children. Enter toggles it only when it is also
  // selected. Other keys, and nodes without children, go to the base handling.
  if (item.isValid() && model()->hasChildren(item)
      && (e->key() == Qt::Key_Space || (enter && selectionModel()->isSelected(item)))) {
    setExpanded(item, !isExpanded(item));
    e->accept();
    return;
  }
  QTreeView::keyPressEvent(e);
}

QItemSelectionModel::SelectionFlags TKSWTreeView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
  const QItemSelectionModel::SelectionFlags flags = QTreeView::selectionCommand(index, event);
  // Ctrl with a click or Space would take the selection off the chosen node and leave the view
  // without one; the node stays chosen, as for a click on empty space.
  if (flags.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)
      && !flags.testFlag(QItemSelectionModel::Select))
    return QItemSelectionModel::NoUpdate;
  return flags;
}

void TKSWTreeView::mousePressEvent(QMouseEvent *e)
{
  // A press on empty space leaves the selection as it is, with any button; the tree takes the focus.
  if (!indexAt(e->position().toPoint()).isValid()) {
    setFocus(Qt::MouseFocusReason);
    e->accept();
    return;
  }
  QTreeView::mousePressEvent(e);
}

void TKSWTreeView::focusInEvent(QFocusEvent *e)
{
  // Qt's item views make the first row current when they get the focus without one; this tree
  // changes its node only when the user or the program chooses one, so a view's selection handler
  // never runs on a mere focus change.
  QAbstractScrollArea::focusInEvent(e);
  // The repaint lets the selected row switch between its focused and unfocused gradients.
  viewport()->update();
}

void TKSWTreeView::focusOutEvent(QFocusEvent *e)
{
  QTreeView::focusOutEvent(e);
  viewport()->update();
}
