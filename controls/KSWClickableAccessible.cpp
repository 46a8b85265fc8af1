/*
 * Gives a custom-painted widget's accessible interface a press action. The action is offered first
 * and only while the widget is enabled. Performing it sends a left-button press and release at the
 * widget's centre through the widget's own mouse handlers.
 */
#include "KSWClickableAccessible.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

TClickableAccessible::TClickableAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

QStringList TClickableAccessible::actionNames() const
{
  QStringList names = QAccessibleWidget::actionNames();
  // Listed only while enabled, so assistive technology never offers a press that doAction would
  // ignore.
  if (widget()->isEnabled())
    names.prepend(pressAction());
  return names;
}

void TClickableAccessible::doAction(const QString &actionName)
{
  if (actionName != pressAction()) {
    QAccessibleWidget::doAction(actionName);
    return;
  }
  if (!widget()->isEnabled())
    return;
  // Through the mouse handlers, so the click runs exactly as a person's does.
  const QPoint centre = widget()->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, widget()->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, widget()->mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget(), &release);
}
