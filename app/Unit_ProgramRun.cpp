#include "Unit_ProgramRun.h"

#include "KSW_Dialogs.h"
#include "KSW_FontWarmup.h"
#include "KSW_HelpViewer.h"
#include "KSW_InstanceChannel.h"
#include "KSW_ProgramStyle.h"
#include "KSW_QtTranslations.h"
#include "KSW_SingleInstance.h"
#include "KSW_Signals.h"
#include "Unit_Application.h"
#include "Unit_CommandLine.h"
#include "Unit_Func_Msg.h"
#include "Unit_StartWork.h"
#include "Unit_Tallivo.h"

#include <QDir>
#include <QPointer>
#include <QTextStream>

int RunTallivo(int argc, char **argv, const TProgramHooks &hooks)
{
  const TFontConfigWarmup fontConfig;
  TApplication app(argc, argv);
  InstallProgramStyle();
  // Fonts and the start picture are prepared from here on, while the window is built; the main window
  // takes the picture from it.
  const TStartWork startWork;
  InstallGermanQtTexts();
  TApplication::setApplicationName(QStringLiteral("Tallivo"));
  TApplication::setOrganizationName(QStringLiteral("Tallivo"));
  TApplication::setApplicationVersion(QStringLiteral("1.1"));
  TApplication::setDesktopFileName(QStringLiteral("tallivo"));
  InstallStandardDialogs();
  InstallHelpViewer();
  if (hooks.Prepared)
    hooks.Prepared();

  // SIGTERM (a desktop or service ending the program) cancels every open dialog, the start-up prompts
  // too, and closes the window without questions; a program stuck for 4 seconds ends all the same.
  QPointer<TForm_Tallivo> mainWindow;
  InstallTerminationHandler([&mainWindow] {
    if (mainWindow)
      mainWindow->RequestTermination();
  }, 4);

  const TCommandLine commandLine = ParseCommandLine(TApplication::arguments().mid(1), QDir::currentPath());
  for (const QString &warning : commandLine.Warnings)
    QTextStream(stderr) << warning << Qt::endl;

  TSingleInstance instance(QStringLiteral("Tallivo"));
  const QString socketPath = InstanceSocketPath(QStringLiteral("Tallivo"));
  const TInstanceLock lock = instance.TryLock();
  switch (lock) {
  case TInstanceLock::Locked:
    break;
  case TInstanceLock::Running: {
    // The running copy opens the book and comes to the front; without a book it only comes to the front.
    const THandover answer = HandOverToRunningInstance(socketPath, commandLine.BookPath, 5000);
    if (commandLine.BookPath.isEmpty()) {
      ShowMsg(QStringLiteral("Tallivo wurde bereits gestartet!"), mtPlain, msNone, mbOK);
      return 0;
    }
    const QString book = QDir::toNativeSeparators(commandLine.BookPath);
    if (answer == THandover::Refused)
      ShowMsg(QStringLiteral("Das laufende Tallivo hat das Vermögensbuch „%1“ nicht angenommen.").arg(book), mtError,
              msError, mbOK);
    else if (answer == THandover::NoAnswer)
      ShowMsg(QStringLiteral("Tallivo wurde bereits gestartet, antwortet aber nicht. Das Vermögensbuch „%1“ "
                             "wurde nicht übergeben.").arg(book),
              mtError, msError, mbOK);
    return 0;
  }
  case TInstanceLock::Failed:
    // Without the lock a second copy is not noticed, but that is no reason to refuse this one.
    ShowMsg(instance.ErrorText() + QStringLiteral(" Tallivo startet trotzdem, erkennt aber eine zweite laufende Kopie nicht."),
            mtWarning, msWarning, mbOK);
    break;
  }

  // Requests of a second start are taken from now on; the window handles them once it is up.
  QStringList earlyRequests;
  TInstanceServer server(socketPath);
  if (lock == TInstanceLock::Locked && !server.Listen())
    QTextStream(stderr) << QStringLiteral("tallivo: ") << server.ErrorText() << Qt::endl;
  QObject::connect(&server, &TInstanceServer::Requested, [&](const QString &path) {
    if (mainWindow)
      mainWindow->HandOver(path);
    else
      earlyRequests << path;
  });

  TForm_Tallivo window;
  if (!window.Start())
    return 0;
  mainWindow = &window;
  // Logging out asks about pending changes first; the user may cancel the logout.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, &TForm_Tallivo::CommitData,
                   Qt::DirectConnection);
  QObject::connect(&window, &TForm_Tallivo::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  window.show();
  if (hooks.Shown)
    hooks.Shown(window);
  if (!commandLine.BookPath.isEmpty())
    window.HandOver(commandLine.BookPath);
  for (const QString &path : std::as_const(earlyRequests))
    window.HandOver(path);
  return app.exec();
}
