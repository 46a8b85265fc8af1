#include "Unit_StartWork.h"

#include "KSW_FontWarmup.h"
#include "Unit_Frame_Startseite.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <memory>

namespace {
TStartWork *RunningWork = nullptr;

// The first text in a family loads the font database and looks up the substitute for a family this
// system lacks; both are kept for all threads.
void LoadFont(const QString &family)
{
  const QFontMetrics metrics{QFont(family)};
  metrics.height();
  metrics.horizontalAdvance(QStringLiteral("Vermögensbuch"));
}
}  // namespace

QString MenuFamily()
{
  return QStringLiteral("Segoe UI");
}

TStartWork::TStartWork()
{
  auto picture = std::make_shared<std::promise<QImage>>();
  FPicture = picture->get_future().share();
  // Two threads: the font database and the substitutes for missing families are shared by all threads,
  // and the window needs them before the picture, which needs no font at all.
  FFonts = std::async(std::launch::async, [pageFamily = QApplication::font().family()] {
    WaitForFontConfig();
    LoadFont(pageFamily);
    LoadFont(MenuFamily());
  });
  FThread = std::async(std::launch::async, [picture, ratio = qApp->devicePixelRatio()] {
    // Without a picture (no memory) the page draws its own.
    QImage image;
    try {
      image = RenderStartBild(ratio);
    } catch (...) {
    }
    picture->set_value(image);
  });
  if (!RunningWork)
    RunningWork = this;
}

TStartWork::~TStartWork()
{
  if (RunningWork == this)
    RunningWork = nullptr;
  FThread.wait();
  FFonts.wait();
}

TStartWork *TStartWork::Running()
{
  return RunningWork;
}
