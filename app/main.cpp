#include "KSW_Dialogs.h"
#include "KSW_HelpViewer.h"
#include "KSW_QtTranslations.h"
#include "KSW_SingleInstance.h"
#include "KSW_Signals.h"
#include "Unit_Application.h"
#include "Unit_Func_Msg.h"
#include "Unit_Tallivo.h"

int main(int argc, char *argv[])
{
  TApplication app(argc, argv);
  InstallGermanQtTexts();
  TApplication::setApplicationName(QStringLiteral("Tallivo"));
  TApplication::setOrganizationName(QStringLiteral("Tallivo"));
  TApplication::setApplicationVersion(QStringLiteral("1.1"));
  TApplication::setDesktopFileName(QStringLiteral("tallivo"));
  InstallStandardDialogs();
  InstallHelpViewer();

  TSingleInstance instance(QStringLiteral("Tallivo"));
  if (!instance.TryLock()) {
    ShowMsg(QStringLiteral("Tallivo wurde bereits gestartet!"), mtPlain, msNone, mbOK);
    return 0;
  }

  TForm_Tallivo window;
  if (window.EndRequested())
    return 0;
  // At logout the desktop sends SIGTERM; the window then closes the normal way.
  InstallTerminationHandler([&window] { window.close(); });
  window.show();
  return app.exec();
}
