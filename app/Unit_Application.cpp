/*
 * Catches any exception thrown while an event is delivered, shows it as an error, and reports the
 * event as unhandled.
 */
#include "Unit_Application.h"

#include "Unit_CommandGuard.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &e) {
    ShowGeneralError(e);
  } catch (...) {
    ShowUnknownError();
  }
  return false;
}
