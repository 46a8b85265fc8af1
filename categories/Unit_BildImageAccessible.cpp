/*
 * Exposes picture tiles to assistive technology. A factory, registered once by
 * InstallBildImageAccessibility, answers Qt's accessibility lookup for TBildImage objects with a
 * TBildImageAccessible wrapper. The wrapper names the tile from its accessible name or its
 * description, and turns the press and show-menu actions into mouse and context-menu events sent
 * straight to the widget.
 */
#include "Unit_BildImageAccessible.h"

#include "Unit_BildImage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {
// Returns nullptr for any other class or a failed cast, so Qt goes on to its other factories.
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
    // An explicit accessible name wins; otherwise a blank or whitespace-only description gives a
    // fixed placeholder, so the name is never empty.
    if (!Tile()->accessibleName().isEmpty())
      return Tile()->accessibleName();
    return Tile()->Beschreibung().trimmed().isEmpty() ? QStringLiteral("Bild ohne Beschreibung") : Tile()->Beschreibung();
  case QAccessible::Description:
    return QStringLiteral("Öffnet das Bild im Bildbetrachter");
  default:
    return QAccessibleWidget::text(t);
  }
}

QStringList TBildImageAccessible::actionNames() const
{
  // A disabled tile offers no actions, and doAction ignores any it is asked for.
  return widget()->isEnabled() ? QStringList{pressAction(), showMenuAction()} : QStringList();
}

void TBildImageAccessible::doAction(const QString &actionName)
{
  if (!widget()->isEnabled())
    return;
  // Both events target the tile's centre; for a 160x120 tile rect().center() gives local point
  // (79,59).
  const QPoint centre = widget()->rect().center();
  const QPoint global = widget()->mapToGlobal(centre);
  if (actionName == pressAction()) {
    // Through the mouse handlers, so the press runs exactly as a person's click does.
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so doAction returns only after the tile has handled both events.
    QCoreApplication::sendEvent(widget(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &release);
  } else if (actionName == showMenuAction()) {
    // Keyboard as the reason, as if the menu key had been pressed, placed at the centre.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, global);
    QCoreApplication::sendEvent(widget(), &event);
  }
}

void InstallBildImageAccessibility()
{
  // The function-local static runs the lambda only on the first call, so repeated calls register
  // the factory once.
  static const bool installed = [] {
    QAccessible::installFactory(&BildImageFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
