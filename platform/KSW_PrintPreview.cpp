/*
 * Shows one page of a surface's preview document in a scroll area, scaled from page units to
 * screen pixels by a zoom percentage and the screen's logical dpi. A zoom state either refits the
 * page to the viewport on every resize and document change, or keeps a custom percentage. The
 * scroll bar ranges and the page's position both derive from the zoomed paper size plus a margin
 * and shadow. Painting replays the document's records with the painter scaled to page units.
 */
#include "KSW_PrintPreview.h"

#include "KSW_PageSurface.h"
#include "Unit_CommandGuard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

TPrintPreview::TPrintPreview(QWidget *parent) : QAbstractScrollArea(parent)
{
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

void TPrintPreview::SetSurface(TPageSurface *surface)
{
  // Drops every connection to the old surface, so it can no longer repaint this view.
  if (FSurface)
    disconnect(FSurface, nullptr, this, nullptr);
  FSurface = surface;
  if (FSurface) {
    // Signalled from inside a page build: nothing thrown here may pass through it.
    connect(FSurface, &TPageSurface::Changed, this, Guarded(this, &TPrintPreview::SurfaceChanged));
    connect(FSurface, &TPageSurface::EndDocument, this, Guarded(this, &TPrintPreview::SurfaceChanged));
  }
  SurfaceChanged();
}

void TPrintPreview::SurfaceChanged()
{
  // The current page falls back to the first one when the document shrinks past it, and to -1 when
  // there are no pages.
  const int count = FSurface ? FSurface->Pages() : 0;
  if (count == 0)
    FCurrentPage = -1;
  else if (FCurrentPage < 0 || FCurrentPage >= count)
    FCurrentPage = 0;
  if (FZoomState != zsCustom)
    ApplyZoom(FitZoom());
  UpdateScrollBars();
  viewport()->update();
}

void TPrintPreview::SetCurrentPage(int page)
{
  const int count = FSurface ? FSurface->Pages() : 0;
  if (page < 0 || page >= count || page == FCurrentPage)
    return;
  FCurrentPage = page;
  // A new page is shown from its top.
  verticalScrollBar()->setValue(0);
  viewport()->update();
  emit CurrentPageChanged(page);
}

QSize TPrintPreview::PaperPixels(int zoom) const
{
  const QSize paper = FSurface ? FSurface->Document().PaperSize() : QSize(21000, 29700);
  // Page units per inch are 2540, so at 100 % and 96 dpi A4's 21000 units become about 794 pixels.
  const double px = zoom / 100.0 * logicalDpiX() / 2540.0;
  const double py = zoom / 100.0 * logicalDpiY() / 2540.0;
  return QSize(std::max(1, qRound(paper.width() * px)), std::max(1, qRound(paper.height() * py)));
}

int TPrintPreview::FitZoom() const
{
  const QSize at100 = PaperPixels(100);
  // The room kept for margins and shadow is subtracted before fitting.
  const int extra = 2 * ScrollMargin + ShadowWidth;
  const double byWidth = 100.0 * (viewport()->width() - extra) / at100.width();
  const double byHeight = 100.0 * (viewport()->height() - extra) / at100.height();
  double zoom = FZoom;
  switch (FZoomState) {
  case zsFitWidth:
    zoom = byWidth;
    break;
  case zsFitHeight:
    zoom = byHeight;
    break;
  case zsWholePage:
    zoom = std::min(byWidth, byHeight);
    break;
  case zsCustom:
    break;
  }
  // int() truncates, so the fitted page never overflows the viewport by a rounding pixel.
  return std::clamp(int(zoom), MinZoom, MaxZoom);
}

void TPrintPreview::ApplyZoom(int percent)
{
  percent = std::clamp(percent, MinZoom, MaxZoom);
  // An unchanged zoom returns before the scroll bars are updated; callers that also change the
  // viewport update them themselves.
  if (percent == FZoom)
    return;
  FZoom = percent;
  UpdateScrollBars();
  viewport()->update();
  emit ZoomChanged(FZoom);
}

void TPrintPreview::SetZoomState(TZoomState state)
{
  FZoomState = state;
  // UpdateScrollBars runs afterwards even when the fitted zoom equals the old one.
  if (state != zsCustom)
    ApplyZoom(FitZoom());
  UpdateScrollBars();
  viewport()->update();
}

void TPrintPreview::SetZoom(int percent)
{
  FZoomState = zsCustom;
  ApplyZoom(percent);
}

void TPrintPreview::UpdateScrollBars()
{
  const QSize page = PaperPixels(FZoom);
  const int extra = 2 * ScrollMargin + ShadowWidth;
  const QSize view = viewport()->size();
  // A page plus margins no larger than the view gives a zero range, which hides scrolling on that
  // axis.
  horizontalScrollBar()->setRange(0, std::max(0, page.width() + extra - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setRange(0, std::max(0, page.height() + extra - view.height()));
  verticalScrollBar()->setPageStep(view.height());
}

QRect TPrintPreview::PageRect() const
{
  const QSize page = PaperPixels(FZoom);
  const int extra = 2 * ScrollMargin + ShadowWidth;
  const QSize view = viewport()->size();
  // Centred while it fits, else from the margin on and moved by the scroll bars.
  const int x = page.width() + extra <= view.width() ? (view.width() - page.width() - ShadowWidth) / 2
                                                     : ScrollMargin - horizontalScrollBar()->value();
  const int y = page.height() + extra <= view.height() ? (view.height() - page.height() - ShadowWidth) / 2
                                                       : ScrollMargin - verticalScrollBar()->value();
  return QRect(QPoint(x, y), page);
}

void TPrintPreview::paintEvent(QPaintEvent *event)
{
  QPainter p(viewport());
  p.fillRect(event->rect(), palette().color(QPalette::Window));
  if (!FSurface || FCurrentPage < 0)
    return;
  const QRect page = PageRect();
  if (ShadowWidth > 0) {
    // The shadow strips sit right of and below the page, offset by their own width so the top-left
    // corner stays sharp.
    p.fillRect(QRect(page.right() + 1, page.top() + ShadowWidth, ShadowWidth, page.height()), ShadowColor);
    p.fillRect(QRect(page.left() + ShadowWidth, page.bottom() + 1, page.width(), ShadowWidth), ShadowColor);
  }
  p.fillRect(page, Qt::white);
  p.save();
  // Clipping to the page keeps records outside the paper from spilling onto the background.
  p.setClipRect(page.intersected(event->rect()));
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(page.topLeft());
  const QSize paper = FSurface->Document().PaperSize();
  const double sx = double(page.width()) / paper.width();
  const double sy = double(page.height()) / paper.height();
  p.scale(sx, sy);
  // 1 / sx is one screen pixel in page units (about 26 at 794 pixels for 21000 units), so
  // hairlines stay visible.
  FSurface->Document().Paint(p, FCurrentPage, 1.0 / sx);
  p.restore();
  p.setPen(PaperBorderColor);
  // Shrunk by one pixel so the border lies on the page's last row and column.
  p.drawRect(page.adjusted(0, 0, -1, -1));
}

void TPrintPreview::resizeEvent(QResizeEvent *event)
{
  QAbstractScrollArea::resizeEvent(event);
  // Fitted states refit on every resize; a custom zoom only gets new scroll ranges.
  if (FZoomState != zsCustom)
    ApplyZoom(FitZoom());
  UpdateScrollBars();
}

void TPrintPreview::scrollContentsBy(int, int)
{
  // PageRect reads the scroll bar values, so the whole view is repainted instead of scrolled.
  viewport()->update();
}

void TPrintPreview::keyPressEvent(QKeyEvent *event)
{
  switch (event->key()) {
  case Qt::Key_PageDown:
    // SetCurrentPage ignores out-of-range pages, so paging past either end does nothing.
    SetCurrentPage(FCurrentPage + 1);
    break;
  case Qt::Key_PageUp:
    SetCurrentPage(FCurrentPage - 1);
    break;
  case Qt::Key_Home:
    SetCurrentPage(0);
    break;
  case Qt::Key_End:
    if (FSurface)
      SetCurrentPage(FSurface->Pages() - 1);
    break;
  default:
    QAbstractScrollArea::keyPressEvent(event);
  }
}

void TPrintPreview::wheelEvent(QWheelEvent *event)
{
  if (event->modifiers() & Qt::ControlModifier) {
    // With Ctrl held, wheeling up adds one zoom step and wheeling down removes one, switching the
    // view to a custom zoom.
    SetZoom(FZoom + (event->angleDelta().y() > 0 ? FZoomStep : -FZoomStep));
    event->accept();
    return;
  }
  QAbstractScrollArea::wheelEvent(event);
}
