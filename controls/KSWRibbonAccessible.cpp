/*
 * Supplies the accessibility interfaces for the ribbon strip and its tabs. A factory, installed
 * once, maps the two class names to interface objects. The strip's interface lists the tabs first,
 * in collection order, then its other child widgets, and gives the active tab's caption as its
 * value. Each tab's interface takes its selection from Active and its hot tracking from MouseOver,
 * and offers a press action that activates the tab through the strip's SetTabIndex.
 */
#include "KSWRibbonAccessible.h"

#include "KSWRibbonTab.h"
#include "KSWRibbonTabsControl.h"

namespace {
QAccessibleInterface *RibbonFactory(const QString &className, QObject *object)
{
  // Any other class name, or an object of another type, gets nullptr, so Qt uses its other
  // factories or its default interface.
  if (className == QLatin1String("TKSWRibbonTabsControl"))
    if (auto *control = qobject_cast<TKSWRibbonTabsControl *>(object))
      return new TKSWRibbonTabsAccessible(control);
  if (className == QLatin1String("TKSWRibbonTab"))
    if (auto *tab = qobject_cast<TKSWRibbonTab *>(object))
      return new TKSWRibbonTabAccessible(tab);
  return nullptr;
}
} // namespace

TKSWRibbonTabsAccessible::TKSWRibbonTabsAccessible(TKSWRibbonTabsControl *control)
  : QAccessibleWidget(control, QAccessible::PageTabList)
{
}

TKSWRibbonTabsControl *TKSWRibbonTabsAccessible::Control() const
{
  return static_cast<TKSWRibbonTabsControl *>(widget());
}

QString TKSWRibbonTabsAccessible::text(QAccessible::Text t) const
{
  TKSWRibbonTabsControl *control = Control();
  switch (t) {
  case QAccessible::Name:
    // When no accessible name is set, the tooltip is used as the name.
    return control->accessibleName().isEmpty() ? control->toolTip() : control->accessibleName();
  case QAccessible::Value: {
    const int index = control->TabIndex();
    // TabIndex gives -1 when no tab is active, and that gives an empty value.
    return index >= 0 ? control->MenuTabs().Items(index)->Caption() : QString();
  }
  default:
    return QAccessibleWidget::text(t);
  }
}

QList<QWidget *> TKSWRibbonTabsAccessible::Children() const
{
  // The tabs in the order of the collection, then the other children (the pages).
  QList<QWidget *> result;
  TKSWRibbonTabsControl *control = Control();
  for (int i = 0; i < control->TabCount(); ++i)
    if (TKSWRibbonTab *tab = control->Tab(i))
      result.append(tab);
  for (QObject *object : control->children()) {
    auto *widget = qobject_cast<QWidget *>(object);
    // Top-level windows are skipped, and tabs already in the list are not added again, so each tab
    // is listed once.
    if (widget && !widget->isWindow() && !result.contains(widget))
      result.append(widget);
  }
  return result;
}

int TKSWRibbonTabsAccessible::childCount() const
{
  // Children is rebuilt on every call, so counts and indexes follow the current tabs without any
  // cached state.
  return int(Children().size());
}

QAccessibleInterface *TKSWRibbonTabsAccessible::child(int index) const
{
  const QList<QWidget *> children = Children();
  return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
}

int TKSWRibbonTabsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
  if (!child)
    return -1;
  // A widget that is not in the list, or an object that is not a widget, gives -1.
  return int(Children().indexOf(qobject_cast<QWidget *>(child->object())));
}

TKSWRibbonTabAccessible::TKSWRibbonTabAccessible(TKSWRibbonTab *tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

TKSWRibbonTab *TKSWRibbonTabAccessible::Tab() const
{
  return static_cast<TKSWRibbonTab *>(widget());
}

QString TKSWRibbonTabAccessible::text(QAccessible::Text t) const
{
  TKSWRibbonTab *tab = Tab();
  switch (t) {
  case QAccessible::Name:
    return tab->accessibleName().isEmpty() ? tab->Caption() : tab->accessibleName();
  case QAccessible::Description:
    return tab->toolTip();
  case QAccessible::Value:
    return QString();
  default:
    return QAccessibleWidget::text(t);
  }
}

QAccessible::State TKSWRibbonTabAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  s.selectable = true;
  s.selected = Tab()->Active();
  s.hotTracked = Tab()->MouseOver();
  return s;
}

QStringList TKSWRibbonTabAccessible::actionNames() const
{
  // A disabled tab offers no action, and doAction checks this again because a client may call it
  // anyway.
  return widget()->isEnabled() ? QStringList{pressAction()} : QStringList();
}

void TKSWRibbonTabAccessible::doAction(const QString &actionName)
{
  if (actionName != pressAction() || !widget()->isEnabled())
    return;
  // Looks for this tab among the parent strip's tabs and activates it by its index; a tab whose
  // parent is not a strip does nothing.
  if (auto *control = qobject_cast<TKSWRibbonTabsControl *>(Tab()->parentWidget()))
    for (int i = 0; i < control->TabCount(); ++i)
      if (control->Tab(i) == Tab())
        control->SetTabIndex(i);
}

void InstallRibbonAccessibility()
{
  // The static local is initialized only once, so building many strips and tabs installs the
  // factory a single time.
  static const bool installed = [] {
    QAccessible::installFactory(&RibbonFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
