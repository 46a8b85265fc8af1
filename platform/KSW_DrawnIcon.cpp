/*
 * Builds icons in two ways. SvgIcon wraps a file in TSvgIconEngine, which renders the SVG on
 * demand for each pixel size and caches each result. DrawnIcon runs a paint callback once per
 * scale and stores the pixmaps. Both add a paler copy from Pale for the disabled mode, and
 * FolderIcon is DrawnIcon fed by PaintFolder.
 */
#include "KSW_DrawnIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

namespace {
// A paler copy for disabled buttons.
QPixmap Pale(const QPixmap &pix)
{
  QPixmap pale(pix.size());
  // The ratio is copied so the pale copy lays out at the same logical size.
  pale.setDevicePixelRatio(pix.devicePixelRatio());
  pale.fill(Qt::transparent);
  QPainter q(&pale);
  q.setOpacity(0.35);
  q.drawPixmap(0, 0, pix);
  q.end();
  return pale;
}

class TSvgIconEngine : public QIconEngine {
public:
  explicit TSvgIconEngine(const QString &path) : FPath(path) {}

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
  {
    if (size.isEmpty())
      return QPixmap();
    const bool pale = mode == QIcon::Disabled;
    // The cache key holds the pixel size plus "d" for the pale copy, e.g. "32x32d"; all other
    // modes and both states share the normal picture.
    const QString key = QStringLiteral("%1x%2%3").arg(size.width()).arg(size.height()).arg(pale ? "d" : "");
    if (const auto cached = FPixmaps.constFind(key); cached != FPixmaps.constEnd())
      return *cached;
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    // The file is read again for each size not yet cached.
    QSvgRenderer svg(FPath);
    QPainter p(&pix);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    if (pale)
      pix = Pale(pix);
    FPixmaps.insert(key, pix);
    return pix;
  }

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
  {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The pixmap is asked for in device pixels: a 16×16 rect at ratio 2 renders 32×32, and the
    // ratio set next draws it back into 16×16.
    QPixmap pix = pixmap(rect.size() * ratio, mode, state);
    pix.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, pix);
  }

  QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
  // A clone starts with an empty cache.
  QIconEngine *clone() const override { return new TSvgIconEngine(FPath); }
  QString key() const override { return QStringLiteral("TSvgIconEngine"); }

private:
  const QString FPath;
  QHash<QString, QPixmap> FPixmaps;
};
}  // namespace

QIcon SvgIcon(const QString &path)
{
  return QIcon(new TSvgIconEngine(path));
}

QIcon DrawnIcon(int size, const std::function<void(QPainter &)> &paint)
{
  QIcon icon;
  // Drawn for each scale a screen may ask for, so the outlines stay sharp.
  for (const int scale : {1, 2}) {
    QPixmap pix(size * scale, size * scale);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling lets paint draw in size × size coordinates at every scale.
    p.scale(scale, scale);
    paint(p);
    p.end();
    pix.setDevicePixelRatio(scale);
    icon.addPixmap(pix);
    icon.addPixmap(Pale(pix), QIcon::Disabled);
  }
  return icon;
}

void PaintFolder(QPainter &p, bool open)
{
  const QColor edge(0xB0, 0x8A, 0x2E), back(0xE8, 0xC1, 0x5A), front(0xF6, 0xD7, 0x7E);
  p.setPen(QPen(edge, 1));
  p.setBrush(back);
  QPainterPath tab;
  // Coordinates end in .5 so that, at scale 1, the one-pixel outline falls on pixel centres.
  tab.moveTo(1.5, 3.5);
  tab.lineTo(6.5, 3.5);
  tab.lineTo(8.0, 5.0);
  tab.lineTo(14.5, 5.0);
  tab.lineTo(14.5, 13.5);
  tab.lineTo(1.5, 13.5);
  tab.closeSubpath();
  p.drawPath(tab);
  p.setBrush(front);
  if (open) {
    QPolygonF lid;
    lid << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
    p.drawPolygon(lid);
  } else {
    p.drawRect(QRectF(1.5, 6.5, 13, 7));
  }
}

QIcon FolderIcon(bool open)
{
  return DrawnIcon(16, [open](QPainter &p) { PaintFolder(p, open); });
}
