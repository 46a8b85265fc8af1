#include "Gallery.h"

#include <QLabel>

QWidget *GalleryEditsAndCalendar(QWidget *parent)
{
  return new QLabel(QStringLiteral("EditsAndCalendar"), parent);
}
