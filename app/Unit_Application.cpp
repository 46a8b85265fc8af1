#include "Unit_Application.h"

#include "KSW_FontWarmup.h"
#include "Unit_CommandGuard.h"

namespace {
int &WithFontConfigWarmup(int &argc)
{
  StartFontConfigWarmup();
  return argc;
}
}  // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(WithFontConfigWarmup(argc), argv) {}

TApplication::~TApplication()
{
  WaitForFontConfig();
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
