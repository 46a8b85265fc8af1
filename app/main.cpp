#include "KSW_Dialogs.h"
#include "KSW_HelpViewer.h"
#include "KSW_SingleInstance.h"
#include "KSW_Signals.h"
#include "Unit_Application.h"
#include "Unit_Func_Msg.h"
#include "Unit_Tallivo.h"

int main(int argc, char *argv[])
{
  TApplication app(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Tallivo"));
  TApplication::setOrganizationName(QStringLiteral("Tallivo"));
  TApplication::setApplicationVersion(QStringLiteral("1.1"));
  TApplication::setDesktopFileName(QStringLiteral("tallivo"));
  InstallStandardDialogs();
  InstallHelpViewer();

  TSingleInstance instance(QStringLiteral("Tallivo"));
  switch (instance.TryLock()) {
  case TInstanceLock::Locked:
    break;
  case TInstanceLock::Running:
    ShowMsg(QStringLiteral("Tallivo wurde bereits gestartet!"), mtPlain, msNone, mbOK);
    return 0;
  case TInstanceLock::Failed:
    // Without the lock a second copy is not noticed, but that is no reason to refuse this one.
    ShowMsg(instance.ErrorText() + QStringLiteral(" Tallivo startet trotzdem, erkennt aber eine zweite laufende Kopie nicht."),
            mtWarning, msWarning, mbOK);
    break;
  }

  TForm_Tallivo window;
  if (window.EndRequested())
    return 0;
  // At logout the desktop sends SIGTERM; the window then closes the normal way.
  InstallTerminationHandler([&window] { window.close(); });
  window.show();
  return app.exec();
}
