/*
 * Gives assistive technology one accessible item per action of a menu or menu bar drawn by
 * TKSWMenuStyle. A factory, installed once by InstallMenuAccessibility, answers only for QAction
 * objects tied to such a widget. The item reports the action's text without mnemonic ampersands or
 * shortcut part, its hint as description, and its geometry in screen coordinates. Its state comes
 * from the action and from the owner's active action. Its one action opens the submenu by making
 * the item active, or triggers the action.
 */
#include "KSWMenuAccessible.h"

#include "KSWMenuStyle.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QString StripAmpersands(QString text)
{
  // A doubled ampersand is a literal "&". It is parked as U+0001 while single mnemonic markers are
  // removed, so "&Save && Exit" becomes "Save & Exit".
  text.replace(QLatin1String("&&"), QString(QChar(0x1)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0x1), QLatin1Char('&'));
  return text;
}

QWidget *DrawnOwner(QAction *action)
{
  // The first associated menu or bar styled by TKSWMenuStyle is used; for actions with none, the
  // factory returns null.
  for (QObject *object : action->associatedObjects()) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget))
        && qobject_cast<TKSWMenuStyle *>(widget->style()))
      return widget;
  }
  return nullptr;
}

QAccessibleInterface *MenuItemFactory(const QString &className, QObject *object)
{
  if (className != QLatin1String("QAction"))
    return nullptr;
  auto *action = qobject_cast<QAction *>(object);
  QWidget *owner = action ? DrawnOwner(action) : nullptr;
  return owner ? new TKSWMenuItemAccessible(owner, action) : nullptr;
}

} // namespace

TKSWMenuItemAccessible::TKSWMenuItemAccessible(QWidget *owner, QAction *action) : FOwner(owner), FAction(action) {}

bool TKSWMenuItemAccessible::isValid() const { return FOwner && FAction; }
QObject *TKSWMenuItemAccessible::object() const { return FAction; }
QWindow *TKSWMenuItemAccessible::window() const
{
  return FOwner ? FOwner->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TKSWMenuItemAccessible::parent() const
{
  return FOwner ? QAccessible::queryAccessibleInterface(FOwner) : nullptr;
}

QAccessibleInterface *TKSWMenuItemAccessible::child(int index) const
{
  if (index == 0 && FAction && FAction->menu())
    return QAccessible::queryAccessibleInterface(FAction->menu());
  return nullptr;
}

int TKSWMenuItemAccessible::childCount() const { return FAction && FAction->menu() ? 1 : 0; }

int TKSWMenuItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
  // A submenu is the only possible child, always at index 0.
  return child && childCount() == 1 && child->object() == FAction->menu() ? 0 : -1;
}

QAccessibleInterface *TKSWMenuItemAccessible::childAt(int, int) const { return nullptr; }

QString TKSWMenuItemAccessible::text(QAccessible::Text t) const
{
  if (!FAction || FAction->isSeparator())
    return QString();
  switch (t) {
  case QAccessible::Name:
    // Text after the first tab is the shortcut column, which is reported separately as
    // Accelerator.
    return StripAmpersands(FAction->text().section(QLatin1Char('\t'), 0, 0));
  case QAccessible::Description:
    return TKSWMenuStyle::ItemHint(FAction).trimmed();
  case QAccessible::Accelerator:
    return FAction->shortcut().toString(QKeySequence::NativeText);
  default:
    return QString();
  }
}

void TKSWMenuItemAccessible::setText(QAccessible::Text, const QString &) {}

QRect TKSWMenuItemAccessible::rect() const
{
  if (!isValid())
    return QRect();
  QRect r;
  if (auto *menu = qobject_cast<QMenu *>(FOwner))
    r = menu->actionGeometry(FAction);
  else if (auto *bar = qobject_cast<QMenuBar *>(FOwner))
    r = bar->actionGeometry(FAction);
  // Action geometry is relative to the owner and is mapped to screen coordinates; an action
  // without geometry yields an empty rect.
  return r.isValid() ? QRect(FOwner->mapToGlobal(r.topLeft()), r.size()) : QRect();
}

QAccessible::Role TKSWMenuItemAccessible::role() const
{
  return FAction && FAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State TKSWMenuItemAccessible::state() const
{
  QAccessible::State s;
  if (!isValid()) {
    s.invalid = true;
    return s;
  }
  s.disabled = !FAction->isEnabled();
  s.invisible = !FAction->isVisible() || !FOwner->isVisible();
  s.focusable = !FAction->isSeparator();
  QAction *active = nullptr;
  if (auto *menu = qobject_cast<QMenu *>(FOwner))
    active = menu->activeAction();
  else if (auto *bar = qobject_cast<QMenuBar *>(FOwner))
    active = bar->activeAction();
  // The item counts as both focused and selected exactly when it is the owner's active action.
  s.focused = s.selected = active == FAction;
  s.checkable = FAction->isCheckable();
  s.checked = FAction->isChecked();
  s.hasPopup = FAction->menu() != nullptr;
  return s;
}

void *TKSWMenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList TKSWMenuItemAccessible::actionNames() const
{
  if (!isValid() || FAction->isSeparator() || !FAction->isEnabled())
    return {};
  // Items with a submenu offer only showMenu, all others only press; separators and disabled items
  // offer none.
  return {FAction->menu() ? showMenuAction() : pressAction()};
}

void TKSWMenuItemAccessible::doAction(const QString &actionName)
{
  if (!isValid() || !FAction->isEnabled())
    return;
  if (actionName == showMenuAction() || actionName == pressAction()) {
    // Either action name opens a submenu by making the item active rather than triggering the
    // action.
    if (FAction->menu()) {
      if (auto *menu = qobject_cast<QMenu *>(FOwner))
        menu->setActiveAction(FAction);
      else if (auto *bar = qobject_cast<QMenuBar *>(FOwner))
        bar->setActiveAction(FAction);
    } else {
      FAction->trigger();
    }
  }
}

QStringList TKSWMenuItemAccessible::keyBindingsForAction(const QString &actionName) const
{
  if (actionName == pressAction() && FAction && !FAction->shortcut().isEmpty())
    return {FAction->shortcut().toString(QKeySequence::NativeText)};
  return {};
}

void InstallMenuAccessibility()
{
  // The static initialiser installs the factory once, however often this is called.
  static const bool installed = [] {
    QAccessible::installFactory(&MenuItemFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
