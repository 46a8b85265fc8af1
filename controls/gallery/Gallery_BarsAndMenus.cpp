#include "Gallery.h"

#include <QLabel>

QWidget *GalleryBarsAndMenus(QWidget *parent)
{
  return new QLabel(QStringLiteral("BarsAndMenus"), parent);
}
