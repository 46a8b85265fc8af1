/*
 * Exposes picture tiles to assistive technology. A factory registered once answers Qt's lookup for
 * TBildImage objects with a wrapper that names and describes the tile and offers the press and
 * show-menu actions while the tile is enabled. doAction does not act at once: it queues a call on
 * the tile, which later sends a left click or a keyboard context-menu event to the tile's centre,
 * and does nothing if the tile was destroyed in between.
 */
#include "Unit_Frame_BildImageAccessible.h"

#include "Unit_Frame_BildImage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {
// Returns nullptr for other classes, so Qt tries its remaining factories.
QAccessibleInterface *BildImageFactory(const QString &className, QObject *object)
{
  if (className == QLatin1String("TBildImage"))
    if (auto *tile = qobject_cast<TBildImage *>(object))
      return new TBildImageAccessible(tile);
  return nullptr;
}
}  // namespace

TBildImageAccessible::TBildImageAccessible(TBildImage *tile) : QAccessibleWidget(tile, QAccessible::Graphic) {}

TBildImage *TBildImageAccessible::Tile() const { return static_cast<TBildImage *>(widget()); }

QString TBildImageAccessible::text(QAccessible::Text t) const
{
  switch (t) {
  case QAccessible::Name:
    if (!Tile()->accessibleName().isEmpty())
      return Tile()->accessibleName();
    // A whitespace-only description counts as none and gives the placeholder name.
    return Tile()->Beschreibung().trimmed().isEmpty() ? QStringLiteral("Bild ohne Beschreibung") : Tile()->Beschreibung();
  case QAccessible::Description:
    return QStringLiteral("Öffnet das Bild im Bildbetrachter");
  default:
    return QAccessibleWidget::text(t);
  }
}

QStringList TBildImageAccessible::actionNames() const
{
  return widget()->isEnabled() ? QStringList{pressAction(), showMenuAction()} : QStringList();
}

void TBildImageAccessible::doAction(const QString &actionName)
{
  // Disabled tiles and unknown action names return before anything is queued.
  if (!widget()->isEnabled() || (actionName != pressAction() && actionName != showMenuAction()))
    return;
  // The viewer and the menu run their own event loops; posted, so the assistive tool gets its
  // answer at once instead of waiting until the window is closed.
  const bool press = actionName == pressAction();
  QMetaObject::invokeMethod(
    widget(),
    [tile = QPointer<QWidget>(widget()), press] {
      if (!tile)
        return;
      // The position is taken when the call runs, so a tile moved in the meantime is hit at its
      // new centre; a 160x120 tile gives local (79,59).
      const QPoint centre = tile->rect().center();
      const QPoint global = tile->mapToGlobal(centre);
      if (press) {
        // Through the mouse handlers, so the press runs exactly as a person's click does.
        QMouseEvent down(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &down);
        // The release carries no held buttons and lies inside the tile, which completes the click
        // that TBildImage turns into Click.
        QMouseEvent up(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &up);
      } else {
        // The tile answers this with PopupRequested at the global centre point.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, global);
        QCoreApplication::sendEvent(tile, &event);
      }
    },
    Qt::QueuedConnection);
}

void InstallBildImageAccessibility()
{
  // The function-local static runs the lambda on the first call only.
  static const bool installed = [] {
    QAccessible::installFactory(&BildImageFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
