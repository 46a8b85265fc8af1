#include "KSW_ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

// Centres a window on the available area of its owner's screen, falling back to the primary screen
// and doing nothing when there is none.
void CenterOnScreen(QWidget *window)
{
  const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->availableGeometry();
  const QPoint topLeft = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), area).topLeft();
  // Example: an area 1920 wide at left 0 and a window 2000 wide give a centred left of -40, raised
  // to 0.
  window->move(std::max(area.left(), topLeft.x()), std::max(area.top(), topLeft.y()));
}
