// Start-up and shutdown of the main window: folders, settings file, network check, first book.

#include "KSW_NetworkFolder.h"
#include "KSW_Printers.h"
#include "KSW_Signals.h"
#include "KSW_ViewFrame.h"
#include "Unit_Func.h"
#include "Unit_Settings.h"
#include "Unit_Tallivo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

namespace {
// The help file beside the program, or in the installed data folder.
QString FindHelpFile(const QString &exePath)
{
  const QString beside = exePath + QStringLiteral("Tallivo.qch");
  if (QFileInfo::exists(beside))
    return beside;
  const QString installed = QDir::cleanPath(exePath + QStringLiteral("../share/tallivo/Tallivo.qch"));
  return QFileInfo::exists(installed) ? installed : beside;
}
}  // namespace

void TForm_Tallivo::FormCreate()
{
  ApplyFormatSettings();
  setWindowTitle(QStringLiteral("Tallivo (64-bit)"));

  ExePath = IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
  HelpFile = FindHelpFile(ExePath);
  if (!QFileInfo::exists(HelpFile))
    ShowMsg(QStringLiteral("Die Hilfedatei wurde nicht gefunden!"), mtError, msError, mbOK);
  if (EndingRequested())
    return;

  SettingsPath = AppDataFolder() + QStringLiteral("Tallivo/");
  if (!CreateFolder(SettingsPath, QStringLiteral("Verzeichnis für die Einstellungen konnte nicht angelegt werden!")))
    return;
  DataPath = PersonalFolder() + QStringLiteral("Tallivo/");
  if (!CreateFolder(DataPath, QStringLiteral("Verzeichnis für die Programmdaten konnte nicht angelegt werden!")))
    return;
  DocumentsPath = DataPath + QStringLiteral("Dokumente/");
  if (!CreateFolder(DocumentsPath, QStringLiteral("Verzeichnis für die Dokumente konnte nicht angelegt werden!")))
    return;

  SettingsFile = SettingsPath + QStringLiteral("Tallivo.ini");
  ReadSettings();
  FSettingsReady = true;
  InitViewStates(Today());
  if (EndingRequested())
    return;
  CheckNetworkFolder();
  if (EndingRequested())
    return;
  if (DBPath.isEmpty() || !QFileInfo::exists(DBPath))
    DBPath = DataPath + QStringLiteral("Mein_Vermögen.kxb");
  OpenAssetBook(DBPath);
  if (EndingRequested())
    return;
  ShowView(TViewKind::Startseite);
}

// A termination signal during start-up (answered by a cancelled prompt) ends the program before the next step.
bool TForm_Tallivo::EndingRequested()
{
  if (TerminationRequested())
    FEndRequested = true;
  return FEndRequested;
}

bool TForm_Tallivo::CreateFolder(const QString &path, const QString &failureText)
{
  if (!path.isEmpty() && (QFileInfo(path).isDir() || QDir().mkpath(path)))
    return true;
  ShowMsg(failureText, mtError, msError, mbOK);
  RequestEnd();
  return false;
}

void TForm_Tallivo::ReadSettings()
{
  QScreen *screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
  // All screens together, less panels and docks: a stored window never reaches beyond them.
  const QRect desktop = screen ? screen->availableVirtualGeometry() : QRect();
  const bool printer = HasPrinter();
  if (!printer)
    WarnNoPrinter();
  const TProgramSettings s =
    ReadProgramSettings(SettingsFile, screenSize, printer ? DefaultPrinterIndex() : -1, desktop);
  move(s.Geometry.topLeft());
  resize(s.Geometry.size());
  if (s.Maximized)
    setWindowState(windowState() | Qt::WindowMaximized);
  DBPath = s.DBPath;
  BackupPath = s.BackupPath;
  Waehrung = s.Waehrung;
  PrinterIndex = s.PrinterIndex;
}

void TForm_Tallivo::WriteSettings()
{
  TProgramSettings s;
  s.Maximized = isMaximized();
  s.Geometry = QRect(pos(), size());
  s.DBPath = DBPath;
  s.BackupPath = BackupPath;
  s.Waehrung = Waehrung;
  s.PrinterIndex = PrinterIndex;
  if (!WriteProgramSettings(SettingsFile, s))
    ShowMsg(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\n") + SettingsFile, mtError, msError, mbOK);
}

void TForm_Tallivo::CheckNetworkFolder()
{
  const QString folder = ExtractFilePath(DBPath);
  if (folder.isEmpty() || !IsNetworkFolder(folder) || ConnectNetworkFolder(folder))
    return;
  const QString crlf = QStringLiteral("\r\n");
  const TMsgButton answer =
    ShowMsg(QStringLiteral("Verbindung zum Netzwerkordner konnte nicht hergestellt werden!") + crlf + crlf + QLatin1Char('"')
              + folder + QLatin1Char('"') + crlf + crlf
              + QStringLiteral("Bitte prüfen Sie, ob das Netzwerk betriebsbereit ist und stellen Sie ")
              + QStringLiteral("die Verbindung her."),
            mtError, msError, mbOK | mbCancel);
  if (answer == mbCancel) {
    ShowInfo(QStringLiteral("Es wird das Vermögensbuch im Benutzverzeichnis geöffnet."));
    DBPath = DataPath + QStringLiteral("Mein_Vermögen.kxb");
  }
}

void TForm_Tallivo::FormDestroy()
{
  if (FShutdownDone)
    return;
  FShutdownDone = true;
  Timer1.stop();
  FreeActiveView();
  if (FSettingsReady)
    WriteSettings();
  FDConnection_Tallivo.Close();
}
