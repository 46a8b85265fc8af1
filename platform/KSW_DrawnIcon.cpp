#include "KSW_DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon DrawnIcon(int size, const std::function<void(QPainter &)> &paint)
{
  QIcon icon;
  // Drawn for each scale a screen may ask for, so the outlines stay sharp.
  for (const int scale : {1, 2}) {
    QPixmap pix(size * scale, size * scale);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paint(p);
    p.end();
    pix.setDevicePixelRatio(scale);
    icon.addPixmap(pix);
    // A paler copy for disabled buttons.
    QPixmap pale(pix.size());
    pale.setDevicePixelRatio(scale);
    pale.fill(Qt::transparent);
    QPainter q(&pale);
    q.setOpacity(0.35);
    q.drawPixmap(0, 0, pix);
    q.end();
    icon.addPixmap(pale, QIcon::Disabled);
  }
  return icon;
}
