#include "Gallery.h"

#include <QApplication>
#include <QGridLayout>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

// One window with every group of controls, so one screenshot shows the whole library.
// "tallivo-controls --grab file.png" writes that picture and ends.
int main(int argc, char *argv[])
{
  QApplication app(argc, argv);
  auto *content = new QWidget;
  auto *layout = new QGridLayout(content);
  layout->addWidget(GalleryEditsAndCalendar(content), 0, 0, Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(GalleryBarsAndMenus(content), 0, 1, Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(GalleryListsAndPanels(content), 1, 0, 1, 2, Qt::AlignTop | Qt::AlignLeft);
  QScrollArea window;
  window.setWindowTitle(QStringLiteral("Tallivo - Steuerelemente"));
  window.setWidget(content);
  window.setWidgetResizable(true);
  window.resize(1600, 1000);
  window.show();
  const QStringList args = app.arguments();
  const int grab = args.indexOf(QStringLiteral("--grab"));
  if (grab > 0 && grab + 1 < args.size()) {
    QTimer::singleShot(300, content, [content, file = args.at(grab + 1)] {
      content->grab().save(file);
      QApplication::quit();
    });
  }
  return app.exec();
}
