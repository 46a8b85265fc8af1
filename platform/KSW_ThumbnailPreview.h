#pragma once
// Page thumbnails of a page view: one small page per entry with its number, the current page
// marked; clicking a thumbnail shows that page in the view. Thumbnails are drawn from the recorded
// pages when they come into sight and kept in a small cache.

#include <QCache>
#include <QColor>
#include <QPixmap>
#include <QListView>
#include <QPointer>

class TPrintPreview;
class TThumbnailModel;

class TThumbnailPreview : public QListView {
  Q_OBJECT
public:
  explicit TThumbnailPreview(QWidget *parent = nullptr);

  void SetPreview(TPrintPreview *preview);
  TPrintPreview *Preview() const { return FPreview; }
  // Thumbnail size in percent of the paper's real size (smaller where the strip is narrower).
  int Zoom() const { return FZoom; }
  void SetZoom(int percent);

  QColor MarkerColor = QColor(0x67, 0x9C, 0xAD);
  QColor PaperBorderColor = QColor(0x85, 0x95, 0xA3);
  QColor ShadowColor = QColor(0xCE, 0xD3, 0xDB);
  int ShadowWidth = 1;

  // Page size in pixels at the thumbnail zoom.
  QSize ThumbSize() const;
  // The thumbnail of a page (drawn or from the cache).
  QPixmap Thumbnail(int page) const;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void PagesChanged();
  void PreviewPageChanged(int page);

  QPointer<TPrintPreview> FPreview;
  TThumbnailModel *FModel;
  int FZoom = 12;
  // Thumbnails of the pages in sight; the rest are drawn again when needed.
  mutable QCache<int, QPixmap> FCache{60};
};
