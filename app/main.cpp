#include "KSW_Dialogs.h"
#include "KSW_HelpViewer.h"
#include "KSW_QtTranslations.h"
#include "KSW_SingleInstance.h"
#include "KSW_Signals.h"
#include "Unit_Application.h"
#include "Unit_Func_Msg.h"
#include "Unit_Tallivo.h"

#include <QPointer>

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

  // SIGTERM (a desktop or service ending the program) cancels every open dialog, the start-up prompts
  // too, and closes the window without questions; a program stuck for 4 seconds ends all the same.
  QPointer<TForm_Tallivo> mainWindow;
  InstallTerminationHandler([&mainWindow] {
    if (mainWindow)
      mainWindow->RequestTermination();
  }, 4);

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
  if (!window.Start())
    return 0;
  mainWindow = &window;
  // Logging out asks about pending changes first; the user may cancel the logout.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, &TForm_Tallivo::CommitData,
                   Qt::DirectConnection);
  QObject::connect(&window, &TForm_Tallivo::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  window.show();
  return app.exec();
}
