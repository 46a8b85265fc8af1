#include "KSW_ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void CenterOnScreen(QWidget *window)
{
  const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->availableGeometry();
  const QPoint topLeft(area.center().x() + 1 - window->width() / 2, area.center().y() + 1 - window->height() / 2);
  window->move(std::max(area.left(), topLeft.x()), std::max(area.top(), topLeft.y()));
}
