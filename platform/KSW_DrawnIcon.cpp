#include "KSW_DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon DrawnIcon(int size, const std::function<void(QPainter &)> &paint)
{
  QPixmap pix(size, size);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  p.end();
  QIcon icon(pix);
  // A paler copy for disabled buttons.
  QPixmap pale(size, size);
  pale.fill(Qt::transparent);
  QPainter q(&pale);
  q.setOpacity(0.35);
  q.drawPixmap(0, 0, pix);
  q.end();
  icon.addPixmap(pale, QIcon::Disabled);
  return icon;
}
