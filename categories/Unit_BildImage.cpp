/*
 * Shows a picture tile. SetBild scales the image once into FKachel at height BildKachelHoehe, with
 * the width following the image's aspect. paintEvent only copies that pixmap, or fills with the
 * window colour when there is none. A left press followed by a release inside the tile emits
 * Click; a context menu emits PopupRequested at the global position.
 */
#include "Unit_BildImage.h"

#include "Unit_Kategorien_Bilder.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

TBildImage::TBildImage(QWidget *AOwner) : QWidget(AOwner)
{
  // Both paint branches cover the whole rect, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  resize(BildKachelHoehe, BildKachelHoehe);
}

void TBildImage::SetBeschreibung(const QString &value)
{
  FBeschreibung = value;
  setToolTip(value);
}

void TBildImage::SetBild(const QImage &value)
{
  FBild = value;
  FKachel = QPixmap();
  if (FBild.isNull() || FBild.height() <= 0) {
    resize(BildKachelHoehe, BildKachelHoehe);
  } else {
    // Example: a 300×100 image gives three times BildKachelHoehe. The product uses qint64 to avoid
    // overflow, and qMax keeps a very tall image at least 1 pixel wide.
    const int w = int(qint64(BildKachelHoehe) * FBild.width() / FBild.height());
    resize(qMax(1, w), BildKachelHoehe);
    // Rendered once here; painting the strip does no scaling.
    FKachel = QPixmap::fromImage(FBild.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  update();
}

void TBildImage::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  if (FKachel.isNull())
    p.fillRect(rect(), palette().window());
  else
    p.drawPixmap(0, 0, FKachel);
}

void TBildImage::mousePressEvent(QMouseEvent *event)
{
  FPressed = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void TBildImage::mouseReleaseEvent(QMouseEvent *event)
{
  // Releasing outside the tile or with another button cancels the click.
  const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  QWidget::mouseReleaseEvent(event);
  if (click)
    emit Click(this);
}

void TBildImage::contextMenuEvent(QContextMenuEvent *event)
{
  emit PopupRequested(this, event->globalPos());
}
