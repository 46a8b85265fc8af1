#pragma once
// What assistive technology learns about the buttons of a TKSWToolBar: a button named by its caption
// (without padding and access-key marks) or, without caption, by its hint; the hint as description.

#include <QAccessibleWidget>

class QToolButton;

class TKSWToolButtonAccessible : public QAccessibleWidget {
public:
  explicit TKSWToolButtonAccessible(QToolButton *button);
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;

private:
  QToolButton *Button() const;
};

// Registers the interface above with Qt's accessibility framework (once; later calls do nothing).
void InstallToolBarAccessibility();
