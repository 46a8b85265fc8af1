#pragma once
// What assistive technology learns about a ribbon tab strip: a page-tab list whose value is the active
// tab's caption, with one page tab per collection item (named by its caption, selected when active).

#include <QAccessibleWidget>

class TKSWRibbonTab;
class TKSWRibbonTabsControl;

class TKSWRibbonTabsAccessible : public QAccessibleWidget {
public:
  explicit TKSWRibbonTabsAccessible(TKSWRibbonTabsControl *control);
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;

private:
  TKSWRibbonTabsControl *Control() const;
  QList<QWidget *> Children() const;
};

class TKSWRibbonTabAccessible : public QAccessibleWidget {
public:
  explicit TKSWRibbonTabAccessible(TKSWRibbonTab *tab);
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;

private:
  TKSWRibbonTab *Tab() const;
};

void InstallRibbonAccessibility();
