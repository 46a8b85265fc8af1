#include "Unit_StartWork.h"

#include "KSWMenuPaint.h"
#include "KSW_FontWarmup.h"
#include "Unit_Frame_Startseite.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <memory>

namespace {
TStartWork *RunningWork = nullptr;

// The first text in a font loads the font database and looks up the substitutes for a family this
// system lacks, for letters and for digits apart; all of it is kept for all threads.
void LoadFont(const QFont &font)
{
  const QFontMetrics metrics(font);
  metrics.height();
  metrics.horizontalAdvance(QStringLiteral("Vermögensbuch 15.12.2026"));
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
  // Two threads: the window needs the fonts before the picture, and the picture needs no font at all.
  // The font database and the substitutes for missing families are shared by all threads: the page's
  // family first, then the menu's, which this system may lack. More fonts here were measured to cost
  // the window more than they save it.
  FFonts = std::async(std::launch::async, [page = QApplication::font(), menu = KSWWithFallbacks(QFont(MenuFamily()))] {
    WaitForFontConfig();
    LoadFont(page);
    LoadFont(menu);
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
