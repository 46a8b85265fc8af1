#pragma once
// What assistive technology learns about an item of an owner-drawn menu or menu bar: a menu item (or
// separator) named by its caption, with the hint line as description and the shortcut as accelerator.

#include <QAccessible>
#include <QPointer>

class QAction;
class QWidget;

class TKSWMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  TKSWMenuItemAccessible(QWidget *owner, QAction *action);

  bool isValid() const override;
  QObject *object() const override;
  QWindow *window() const override;
  QAccessibleInterface *parent() const override;
  QAccessibleInterface *child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString &text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void *interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;
  QStringList keyBindingsForAction(const QString &actionName) const override;

private:
  QPointer<QWidget> FOwner;   // the menu or menu bar that shows the item
  QPointer<QAction> FAction;
};

// Registers the interface above for the items of menus drawn by TKSWMenuStyle (once).
void InstallMenuAccessibility();
