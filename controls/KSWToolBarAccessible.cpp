/*
 * Gives accessibility interfaces to tool buttons that sit directly on a TKSWToolBar. The name
 * comes from the caption without access-key marks, the description from the tool tip and the value
 * from the checked state, and press and show-menu actions are offered. InstallToolBarAccessibility
 * registers the factory once; the factory returns nullptr for every other object, which leaves
 * those to other factories.
 */
#include "KSWToolBarAccessible.h"

#include "KSWToolBar.h"

#include <QToolButton>

namespace {

// Example: "Save && &Close" becomes "Save & Close". The control character protects each double
// ampersand while the single ones are removed, and simplified collapses the whitespace.
QString PlainCaption(QString text)
{
  // "&&" stands for a literal ampersand; a single "&" only marks the access key.
  text.replace(QLatin1String("&&"), QString(QChar(0x1)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0x1), QLatin1Char('&'));
  return text.simplified();
}

QAccessibleInterface *ToolButtonFactory(const QString &className, QObject *object)
{
  if (className != QLatin1String("QToolButton"))
    return nullptr;
  auto *button = qobject_cast<QToolButton *>(object);
  // Only buttons whose direct parent is a TKSWToolBar get this interface.
  if (!button || !qobject_cast<TKSWToolBar *>(button->parentWidget()))
    return nullptr;
  return new TKSWToolButtonAccessible(button);
}

} // namespace

TKSWToolButtonAccessible::TKSWToolButtonAccessible(QToolButton *button)
  : QAccessibleWidget(button, QAccessible::Button)
{
}

QToolButton *TKSWToolButtonAccessible::Button() const
{
  return static_cast<QToolButton *>(widget());
}

QString TKSWToolButtonAccessible::text(QAccessible::Text t) const
{
  QToolButton *button = Button();
  const QString hint = button->toolTip().trimmed();
  switch (t) {
  case QAccessible::Name: {
    if (!button->accessibleName().isEmpty())
      return button->accessibleName();
    const QString caption = PlainCaption(button->text());
    // Buttons with no text fall back to the trimmed tool tip.
    return caption.isEmpty() ? hint : caption;
  }
  case QAccessible::Description:
    return hint;
  case QAccessible::Value:
    // Checkable buttons report 1 or 0; other buttons have no value.
    return button->isCheckable() ? QString::number(button->isChecked() ? 1 : 0) : QString();
  default:
    return QAccessibleWidget::text(t);
  }
}

QAccessible::State TKSWToolButtonAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  QToolButton *button = Button();
  if (button->isCheckable()) {
    s.checkable = true;
    s.checked = button->isChecked();
  }
  s.pressed = button->isDown();
  if (button->menu())
    s.hasPopup = true;
  return s;
}

QStringList TKSWToolButtonAccessible::actionNames() const
{
  if (!widget()->isEnabled())
    return {};
  QStringList names{pressAction()};
  // The show-menu action is offered only while a menu is attached.
  if (Button()->menu())
    names << showMenuAction();
  return names;
}

void TKSWToolButtonAccessible::doAction(const QString &actionName)
{
  if (!widget()->isEnabled())
    return;
  if (actionName == pressAction())
    Button()->click();
  else if (actionName == showMenuAction())
    Button()->showMenu();
}

void InstallToolBarAccessibility()
{
  // The function-local static runs the lambda only once, so creating many tool bars registers the
  // factory a single time.
  static const bool installed = [] {
    QAccessible::installFactory(&ToolButtonFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
