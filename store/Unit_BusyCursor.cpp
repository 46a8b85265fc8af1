/*
 * Sets the wait cursor while it lives, but only under a GUI application.
 */
#include "Unit_BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

TBusyCursor::TBusyCursor()
{
  // Only a QGuiApplication has an override cursor; otherwise FActive stays false, and the
  // destructor restores nothing.
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    FActive = true;
  }
}

TBusyCursor::~TBusyCursor()
{
  if (FActive)
    QGuiApplication::restoreOverrideCursor();
}
