#include "Gallery.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QWidget>

// One window with every group of controls side by side, so one screenshot shows the whole library.
int main(int argc, char *argv[])
{
  QApplication app(argc, argv);
  QWidget content;
  auto *layout = new QHBoxLayout(&content);
  layout->addWidget(GalleryEditsAndCalendar(&content), 0, Qt::AlignTop);
  layout->addWidget(GalleryBarsAndMenus(&content), 0, Qt::AlignTop);
  layout->addWidget(GalleryListsAndPanels(&content), 0, Qt::AlignTop);
  QScrollArea window;
  window.setWindowTitle(QStringLiteral("Tallivo - Steuerelemente"));
  window.setWidget(&content);
  window.setWidgetResizable(true);
  window.resize(1600, 1000);
  window.show();
  return app.exec();
}
