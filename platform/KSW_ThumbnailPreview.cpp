/*
 * Shows page thumbnails in a list view. The model supplies only a row count and 1-based page
 * numbers. The delegate draws each row by asking the owning view for the thumbnail size, the
 * pixmap and the preview's current page. The view listens to the preview's CurrentPageChanged and
 * to the surface's Changed and EndDocument signals; each surface change clears the pixmap cache,
 * and the row count is updated only when the surface is not busy. A click sets the preview's page,
 * and the marker then follows through CurrentPageChanged.
 */
#include "KSW_ThumbnailPreview.h"

#include "KSW_PageSurface.h"
#include "KSW_PrintPreview.h"
#include "Unit_CommandGuard.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyledItemDelegate>

class TThumbnailModel : public QAbstractListModel {
public:
  using QAbstractListModel::QAbstractListModel;
  // Row count. It is changed only through SetCount, so attached views receive the reset signals.
  int FCount = 0;
  int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : FCount; }
  QVariant data(const QModelIndex &index, int role) const override
  {
    if (role == Qt::DisplayRole)
      return QString::number(index.row() + 1);
    return QVariant();
  }
  void SetCount(int count)
  {
    // An unchanged count causes no reset and no full relayout.
    if (count == FCount)
      return;
    beginResetModel();
    FCount = count;
    endResetModel();
  }
};

namespace {
class TThumbnailDelegate : public QStyledItemDelegate {
public:
  TThumbnailDelegate(TThumbnailPreview *owner) : QStyledItemDelegate(owner), FOwner(owner) {}

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
  {
    const QSize thumb = FOwner->ThumbSize();
    // A cell is the thumbnail with 12 px on each side for the marker and the shadow, plus a number
    // line below it. For example, a 100x141 thumbnail with a 15 px font gives a 124x176 cell.
    return QSize(thumb.width() + 24, thumb.height() + option.fontMetrics.height() + 20);
  }

  void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
  {
    const QSize thumb = FOwner->ThumbSize();
    const QRect cell = option.rect;
    // The thumbnail is centred horizontally, 6 px below the cell's top.
    const QRect page(QPoint(cell.left() + (cell.width() - thumb.width()) / 2, cell.top() + 6), thumb);
    const bool current = FOwner->Preview() && FOwner->Preview()->CurrentPage() == index.row();
    if (current) {
      p->setPen(QPen(FOwner->MarkerColor, 3));
      // The marker frame sits 4 px outside the page on the left and top, and is extended right and
      // down so it also encloses the shadow.
      p->drawRect(page.adjusted(-4, -4, 3 + FOwner->ShadowWidth, 3 + FOwner->ShadowWidth));
    }
    const int s = FOwner->ShadowWidth;
    if (s > 0) {
      // Shadow strips of width s run along the right and bottom edges, shifted by s so the corner
      // looks dropped.
      p->fillRect(QRect(page.right() + 1, page.top() + s, s, page.height()), FOwner->ShadowColor);
      p->fillRect(QRect(page.left() + s, page.bottom() + 1, page.width(), s), FOwner->ShadowColor);
    }
    p->drawPixmap(page.topLeft(), FOwner->Thumbnail(index.row()));
    p->setPen(FOwner->PaperBorderColor);
    p->drawRect(page.adjusted(0, 0, -1, -1));
    p->setPen(option.palette.color(QPalette::WindowText));
    p->drawText(QRect(cell.left(), page.bottom() + 4, cell.width(), option.fontMetrics.height() + 4),
                Qt::AlignHCenter | Qt::AlignTop, index.data().toString());
  }

private:
  TThumbnailPreview *FOwner;
};

}  // namespace

TThumbnailPreview::TThumbnailPreview(QWidget *parent) : QListView(parent)
{
  FModel = new TThumbnailModel(this);
  setModel(FModel);
  setItemDelegate(new TThumbnailDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  // A click only changes the preview's page; the repaint and scroll come back through
  // PreviewPageChanged.
  connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
    if (FPreview)
      FPreview->SetCurrentPage(index.row());
  });
}

void TThumbnailPreview::SetPreview(TPrintPreview *preview)
{
  // Removes every connection from the old preview to this view.
  if (FPreview)
    disconnect(FPreview, nullptr, this, nullptr);
  FPreview = preview;
  if (FPreview) {
    connect(FPreview, &TPrintPreview::CurrentPageChanged, this, &TThumbnailPreview::PreviewPageChanged);
    if (FPreview->Surface()) {
      // Signalled from inside a page build: nothing thrown here may pass through it.
      connect(FPreview->Surface(), &TPageSurface::Changed, this, Guarded(this, &TThumbnailPreview::PagesChanged));
      connect(FPreview->Surface(), &TPageSurface::EndDocument, this, Guarded(this, &TThumbnailPreview::PagesChanged));
    }
  }
  // Reads the page count right away; with a null preview, or one without a surface, the count
  // becomes 0.
  PagesChanged();
}

void TThumbnailPreview::SetZoom(int percent)
{
  // Uses the same limits as the preview's own zoom.
  FZoom = std::clamp(percent, TPrintPreview::MinZoom, TPrintPreview::MaxZoom);
  // Cached pixmaps still have the old size, so they are dropped and the items are laid out again.
  FCache.clear();
  scheduleDelayedItemsLayout();
  viewport()->update();
}

QSize TThumbnailPreview::ThumbSize() const
{
  const TPageSurface *surface = FPreview ? FPreview->Surface() : nullptr;
  const QSize paper = surface ? surface->Document().PaperSize() : QSize(21000, 29700);
  // Paper units are 1/100 mm (2540 per inch). At 12% and 96 dpi, px = 0.12 * 96 / 2540 ≈ 0.00454,
  // so a paper width of 21000 gives about 95 px.
  double px = FZoom / 100.0 * logicalDpiX() / 2540.0;
  // Never wider than the strip: room for the marker and the shadow on both sides.
  const int room = viewport()->width() - 24;
  // Only a strip with more than 10 px of room lowers the scale. For example, room 124 and paper
  // width 21000 give px ≈ 0.0059.
  if (room > 10 && paper.width() * px > room)
    px = double(room) / paper.width();
  // Each side is at least 1 px, so neither the pixmap nor the cell is ever empty.
  return QSize(std::max(1, qRound(paper.width() * px)), std::max(1, qRound(paper.height() * px)));
}

QPixmap TThumbnailPreview::Thumbnail(int page) const
{
  // The cache is keyed by page number; a changed size or content is redrawn only because every
  // such change clears FCache.
  if (QPixmap *hit = FCache.object(page))
    return *hit;
  const QSize size = ThumbSize();
  const qreal ratio = devicePixelRatioF();
  // The pixmap is sized in device pixels and tagged with the ratio, so it paints at the logical
  // thumbnail size on high-density screens.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::white);
  const TPageSurface *surface = FPreview ? FPreview->Surface() : nullptr;
  // A page the surface does not have yet stays plain white, and that blank is cached too until the
  // next clear.
  if (surface && page < surface->Pages()) {
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QSize paper = surface->Document().PaperSize();
    // Scales from paper units to logical pixels; the paint call gets the inverse of this scale.
    const double scale = double(size.width()) / paper.width();
    p.scale(scale, scale);
    surface->Document().Paint(p, page, 1.0 / scale);
  }
  // The cache takes ownership of the heap pixmap; the caller gets the local one.
  FCache.insert(page, new QPixmap(pixmap));
  return pixmap;
}

void TThumbnailPreview::resizeEvent(QResizeEvent *event)
{
  QListView::resizeEvent(event);
  // The thumbnail size follows the strip's width.
  FCache.clear();
  scheduleDelayedItemsLayout();
}

void TThumbnailPreview::PagesChanged()
{
  const TPageSurface *surface = FPreview ? FPreview->Surface() : nullptr;
  // Pages that are still being drawn are not cached: they change until the document ends.
  FCache.clear();
  if (surface && surface->IsBusy())
    return;
  // While the surface is busy the old row count stays; the count is taken only from a surface that
  // is not busy.
  FModel->SetCount(surface ? surface->Pages() : 0);
  viewport()->update();
}

void TThumbnailPreview::PreviewPageChanged(int page)
{
  // Pages outside the model, such as -1 or a page not counted yet, only trigger a repaint.
  if (page >= 0 && page < FModel->rowCount(QModelIndex()))
    scrollTo(FModel->index(page), QAbstractItemView::EnsureVisible);
  viewport()->update();
}
