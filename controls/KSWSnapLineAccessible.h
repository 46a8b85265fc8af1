#pragma once
// What assistive technology learns about a snap line: a button named by its caption or, without one,
// by its current hint; its value and state tell whether the panel is collapsed.

#include <QAccessibleWidget>

class TKSWSnapLine;

class TKSWSnapLineAccessible : public QAccessibleWidget {
public:
  explicit TKSWSnapLineAccessible(TKSWSnapLine *line);
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;

private:
  TKSWSnapLine *Line() const;
};

void InstallSnapLineAccessibility();
