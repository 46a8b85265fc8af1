/*
 * Implements one picture tile that holds a picture with its IDs and description. It sizes itself
 * from the picture's proportions and paints a copy scaled in advance. A full left click inside it
 * becomes the Click signal, and a context-menu request becomes PopupRequested. SetBild does all
 * the scaling, so paintEvent only fills and draws.
 */
#include "Unit_Frame_BildImage.h"

#include "KSW_Utils.h"
#include "Unit_Frame_BildImageAccessible.h"
#include "Unit_Kategorien_Bilder.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

TBildImage::TBildImage(QWidget *AOwner) : QWidget(AOwner)
{
  // Opaque painting holds because paintEvent fills the whole rect whenever the scaled copy does
  // not cover the widget exactly.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  resize(BildKachelHoehe, BildKachelHoehe);
  // Called for each tile; the factory inside is registered on the first call only.
  InstallBildImageAccessibility();
}

void TBildImage::SetBeschreibung(const QString &value)
{
  FBeschreibung = value;
  setToolTip(PlainHint(value));
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TBildImage::SetBild(const QImage &value)
{
  FBild = value;
  FKachel = QPixmap();
  if (FBild.isNull() || FBild.height() <= 0) {
    resize(BildKachelHoehe, BildKachelHoehe);
  } else {
    // The 64-bit product cannot overflow; with a tile height of 120, an 800x600 picture gives
    // 120*800/600 = 160 pixels width.
    const qint64 w = qint64(BildKachelHoehe) * FBild.width() / FBild.height();
    // A 1x1000 picture gives 0 and is raised to 1 pixel; very wide pictures stop at
    // BildKachelMaxBreite.
    resize(int(qBound(qint64(1), w, qint64(BildKachelMaxBreite))), BildKachelHoehe);
    // Rendered once here; painting the strip does no scaling. A tile cut to its maximum width keeps
    // the picture's proportions instead of a bitmap thousands of pixels wide.
    const Qt::AspectRatioMode mode = w > BildKachelMaxBreite ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
    FKachel = QPixmap::fromImage(FBild.scaled(size(), mode, Qt::SmoothTransformation));
  }
  update();
}

void TBildImage::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  if (FKachel.size() != size())
    p.fillRect(rect(), palette().window());
  if (!FKachel.isNull())
    p.drawPixmap((width() - FKachel.width()) / 2, (height() - FKachel.height()) / 2, FKachel);
}

void TBildImage::mousePressEvent(QMouseEvent *event)
{
  FPressed = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void TBildImage::mouseReleaseEvent(QMouseEvent *event)
{
  // A click needs a left press seen by this tile and the release inside its rect; releasing after
  // dragging off the tile cancels it.
  const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  QWidget::mouseReleaseEvent(event);
  // Emitted last, with FPressed already reset, so a slot that runs its own event loop leaves no
  // pending press behind.
  if (click)
    emit Click(this);
}

void TBildImage::contextMenuEvent(QContextMenuEvent *event)
{
  emit PopupRequested(this, event->globalPos());
}
