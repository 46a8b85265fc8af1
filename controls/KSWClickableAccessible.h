#pragma once
// Accessible interface of a custom-painted widget that acts on a click: it offers assistive
// technology a real press action (listed in actionNames, so AT-SPI shows it) that runs the click
// through the widget's own mouse handlers.

#include <QAccessibleWidget>

class TClickableAccessible : public QAccessibleWidget {
public:
  TClickableAccessible(QWidget *w, QAccessible::Role role);

  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;
};
