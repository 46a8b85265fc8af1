#include "Gallery.h"

#include <QLabel>

QWidget *GalleryListsAndPanels(QWidget *parent)
{
  return new QLabel(QStringLiteral("ListsAndPanels"), parent);
}
