// Start-up and shutdown of the main window: folders, settings file, network check, first book.

#include "KSW_HelpViewer.h"
#include "KSW_NetworkFolder.h"
#include "KSW_Printers.h"
#include "KSW_Signals.h"
#include "KSW_ViewFrame.h"
#include "Unit_Func.h"
#include "Unit_Settings.h"
#include "Unit_Tallivo.h"
#include "Unit_UpdateInfo.h"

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
  // exePath ends in a delimiter, so "/usr/bin/" becomes "/usr/share/tallivo/Tallivo.qch" after
  // cleanPath; when neither file exists the path beside the program is returned, and FormCreate's
  // isFile check reports it missing.
  const QString installed = QDir::cleanPath(exePath + QStringLiteral("../share/tallivo/Tallivo.qch"));
  return QFileInfo::exists(installed) ? installed : beside;
}
}  // namespace

void TForm_Tallivo::FormCreate()
{
  ApplyFormatSettings();
  setWindowTitle(QStringLiteral("Tallivo (64-bit)"));

  FValues.ExePath = IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
  FValues.HelpFile = FindHelpFile(FValues.ExePath);
  SetHelpViewerFile(FValues.HelpFile);
  if (!QFileInfo(FValues.HelpFile).isFile())
    ShowMsg(QStringLiteral("Die Hilfedatei wurde nicht gefunden!"), mtError, msError, mbOK);
  // The help message can be answered by a termination signal, so each step that shows a message is
  // followed by this check before the next step runs.
  if (EndingRequested())
    return;

  FValues.SettingsPath = AppDataFolder() + QStringLiteral("Tallivo/");
  if (!CreateFolder(FValues.SettingsPath, QStringLiteral("Verzeichnis für die Einstellungen konnte nicht angelegt werden!")))
    return;
  FValues.DataPath = PersonalFolder() + QStringLiteral("Tallivo/");
  if (!CreateFolder(FValues.DataPath, QStringLiteral("Verzeichnis für die Programmdaten konnte nicht angelegt werden!")))
    return;
  FValues.DocumentsPath = FValues.DataPath + QStringLiteral("Dokumente/");
  if (!CreateFolder(FValues.DocumentsPath, QStringLiteral("Verzeichnis für die Dokumente konnte nicht angelegt werden!")))
    return;

  FValues.SettingsFile = FValues.SettingsPath + QStringLiteral("Tallivo.ini");
  ReadSettings();
  // Set only after the settings are read, because FormDestroy writes them back only under this
  // flag and the printer check waits for it; an early return above leaves the file untouched.
  FSettingsReady = true;
  InitViewStates(FValues, Today());
  if (EndingRequested())
    return;
  CheckNetworkFolder();
  if (EndingRequested())
    return;
  // With no stored book, or a stored one that is gone, the default name in the data folder is
  // used, and the open sequence makes a new book there if none exists.
  if (FValues.DBPath.isEmpty() || !QFileInfo::exists(FValues.DBPath))
    FValues.DBPath = FValues.DataPath + QStringLiteral("Mein_Vermögen.kxb");
  OpenAssetBook(FValues.DBPath);
  if (EndingRequested())
    return;
  // The view is made after the open, so OpenAssetBook skips LoadActiveView; ShowView then loads
  // the book, or the no-book state if the open failed without ending the program.
  ShowView(TViewKind::Startseite);
}

// A termination signal during start-up (answered by a cancelled prompt) ends the program before the next step.
bool TForm_Tallivo::EndingRequested()
{
  // Once set, the flag stays set, so every later check also reports the end.
  if (TerminationRequested())
    FEndRequested = true;
  return FEndRequested;
}

bool TForm_Tallivo::CreateFolder(const QString &path, const QString &failureText)
{
  // An empty path counts as a failure; an existing folder is accepted as it is, and mkpath also
  // makes missing parent folders.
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
  // The print system is asked once the window shows (CheckPrinters); a missing choice is marked.
  constexpr int noStoredPrinter = -2;
  const TProgramSettings s = ReadProgramSettings(FValues.SettingsFile, screenSize, noStoredPrinter, desktop);
  move(s.Geometry.topLeft());
  resize(s.Geometry.size());
  if (s.Maximized)
    setWindowState(windowState() | Qt::WindowMaximized);
  FValues.DBPath = s.DBPath;
  FValues.BackupPath = s.BackupPath;
  FValues.Waehrung = s.Waehrung;
  // The marker value tells "nothing stored" apart from any stored index; in that case the index
  // stays -1 until CheckPrinters puts in the default printer.
  FPrinterStored = s.PrinterIndex != noStoredPrinter;
  FValues.PrinterIndex = FPrinterStored ? s.PrinterIndex : -1;
  FValues.PrinterName.clear();
  SetMakerServer(s.UpdateServer);
}

void TForm_Tallivo::CheckPrinters()
{
  // Set before the query, so the check counts as done whatever the print system answers or how
  // long it takes.
  FPrintersChecked = true;
  // One question to the print system, with its time limit: whether there are printers, and which
  // is the default. Without an answer the stored choice is kept for a later run.
  const TPrinterList printers = Printers();
  // A stored choice is kept even when the print system names another default.
  if (!FPrinterStored)
    FValues.PrinterIndex = DefaultPrinterIndex(printers);
  FValues.PrinterName = ChosenPrinterName(printers, QString(), FValues.PrinterIndex);
  WarnWithoutPrinters(printers);
}

void TForm_Tallivo::WriteSettings()
{
  TProgramSettings s;
  s.Maximized = isMaximized();
  s.Geometry = QRect(pos(), size());
  s.DBPath = FValues.DBPath;
  s.BackupPath = FValues.BackupPath;
  s.Waehrung = FValues.Waehrung;
  s.PrinterIndex = FValues.PrinterIndex;
  // A failed write is only reported; the shutdown goes on and the book is still closed.
  if (!WriteProgramSettings(FValues.SettingsFile, s))
    ShowMsg(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\n") + FValues.SettingsFile, mtError, msError, mbOK);
}

void TForm_Tallivo::CheckNetworkFolder()
{
  const QString folder = ExtractFilePath(FValues.DBPath);
  // Only a network folder that cannot be connected leads to the question; a local, empty or
  // reachable folder returns at once.
  if (folder.isEmpty() || !IsNetworkFolder(folder) || ConnectNetworkFolder(folder))
    return;
  const QString crlf = QStringLiteral("\r\n");
  const TMsgButton answer =
    ShowMsg(QStringLiteral("Verbindung zum Netzwerkordner konnte nicht hergestellt werden!") + crlf + crlf + QLatin1Char('"')
              + folder + QLatin1Char('"') + crlf + crlf
              + QStringLiteral("Bitte prüfen Sie, ob das Netzwerk betriebsbereit ist und stellen Sie ")
              + QStringLiteral("die Verbindung her."),
            mtError, msError, mbOK | mbCancel);
  // OK keeps the network path, so the open that follows tries it again; Cancel switches to the
  // default book in the data folder.
  if (answer == mbCancel) {
    ShowInfo(QStringLiteral("Es wird das Vermögensbuch im Benutzverzeichnis geöffnet."));
    FValues.DBPath = FValues.DataPath + QStringLiteral("Mein_Vermögen.kxb");
  }
}

void TForm_Tallivo::FormDestroy()
{
  // Set first, so a second call does nothing; HandOver and the printer check also test it before
  // running.
  if (FShutdownDone)
    return;
  FShutdownDone = true;
  Timer1.stop();
  // The view goes while the book is still open, the settings are written next, and the connection
  // closes last.
  FreeActiveView();
  if (FSettingsReady)
    WriteSettings();
  FDConnection_Tallivo.Close();
}
