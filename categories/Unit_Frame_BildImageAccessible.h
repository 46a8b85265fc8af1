#pragma once
// What assistive technology learns about a picture tile: an image named by its description that
// can be pressed to open the picture viewer, and whose menu (add, view, remove) can be shown.

#include <QAccessibleWidget>

class TBildImage;

class TBildImageAccessible : public QAccessibleWidget {
public:
  explicit TBildImageAccessible(TBildImage *tile);
  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;

private:
  TBildImage *Tile() const;
};

void InstallBildImageAccessibility();
