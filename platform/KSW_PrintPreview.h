#pragma once
// The page view of the page surface: one page at a time on a grey desk, with paper border and
// shadow, zoom states (fit width, fit height, whole page) and zoom in percent of the paper's real
// size (10 % to 1000 %), scroll bars when the page is larger than the view.

#include <QAbstractScrollArea>
#include <QColor>
#include <QPointer>

class TPageSurface;

enum TZoomState { zsCustom, zsFitWidth, zsFitHeight, zsWholePage };

class TPrintPreview : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TPrintPreview(QWidget *parent = nullptr);

  void SetSurface(TPageSurface *surface);
  TPageSurface *Surface() const { return FSurface; }

  int CurrentPage() const { return FCurrentPage; }  // from 0; -1 without pages
  void SetCurrentPage(int page);

  TZoomState ZoomState() const { return FZoomState; }
  void SetZoomState(TZoomState state);
  // Percent of the paper's real size; setting it leaves the fit states.
  int Zoom() const { return FZoom; }
  void SetZoom(int percent);
  int ZoomStep() const { return FZoomStep; }
  void SetZoomStep(int step) { FZoomStep = step; }
  static constexpr int MinZoom = 10;
  static constexpr int MaxZoom = 1000;

  QColor PaperBorderColor = QColor(0x85, 0x95, 0xA3);
  QColor ShadowColor = QColor(0xCE, 0xD3, 0xDB);
  int ShadowWidth = 4;
  int ScrollMargin = 10;

  // The page's rectangle in viewport pixels (for tests and the thumbnails' marker).
  QRect PageRect() const;

signals:
  void CurrentPageChanged(int page);
  void ZoomChanged(int percent);

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  void SurfaceChanged();
  QSize PaperPixels(int zoom) const;
  int FitZoom() const;
  void ApplyZoom(int percent);
  void UpdateScrollBars();

  QPointer<TPageSurface> FSurface;
  int FCurrentPage = -1;
  TZoomState FZoomState = zsWholePage;
  int FZoom = 100;
  int FZoomStep = 10;
};
