// The asset-book commands of the main window: open sequence, new, open, backup, data folder.

#include "KSW_Shell.h"
#include "KSW_Signals.h"
#include "Unit_AssetBook.h"
#include "Unit_Backup.h"
#include "Unit_BusyCursor.h"
#include "Unit_CommandGuard.h"
#include "Unit_CommandLine.h"
#include "Unit_DLG_Login.h"
#include "Unit_Func.h"
#include "Unit_MessageWait.h"
#include "Unit_Tallivo.h"
#include "VistaGradPanel.h"

#include <QFileInfo>
#include <QScopedValueRollback>

bool TForm_Tallivo::OpenAssetBook(const QString &path)
{
  // An import can be taken back only while its book stays open.
  FImportVerlauf.Vergiss();
  FValues.DBPath = path;
  const TOpenOutcome outcome = OpenAssetBookFile(FDConnection_Tallivo, FValues.DBPath, [this](Database &db) {
    TDLG_Login dlg(this, &db);
    return dlg.exec() == QDialog::Accepted;
  });
  switch (outcome.Result) {
  case TOpenResult::Opened:
    break;
  case TOpenResult::OpenFailed:
    return false;
  case TOpenResult::NoRegularFile:
    ShowError(outcome.ErrorText);
    return false;
  case TOpenResult::CreateFailed:
    // What failed in German, the engine's own words below it.
    ShowError(QStringLiteral("Das Vermögensbuch konnte nicht erstellt werden!"), outcome.ErrorText);
    return false;
  case TOpenResult::AccessDenied:
    // A password prompt cancelled by a termination signal ends the program without a word.
    if (!TerminationRequested())
      ShowError(QStringLiteral("Kein Zugriff auf die Datenbank!"));
    RequestEnd();
    return false;
  case TOpenResult::UpgradeFailed:
    ShowError(QStringLiteral("Fehler beim Hinzufügen neuer Datenbankfelder! Das Programm wird beendet."));
    RequestEnd();
    return false;
  }
  if (FActiveFrame)
    LoadActiveView();
  VGradPanel_Status->SetCaption(FValues.DBPath);
  return true;
}

void TForm_Tallivo::mDatei_NewClick()
{
  TFileDialogRequest request;
  request.DialogKind = TFileDialogRequest::Save;
  request.Title = QStringLiteral("Neues Vermögensbuch");
  request.Filter = QStringLiteral("Vermögensbuch|*.kxb");
  request.InitialDir = FValues.DataPath;
  request.FileName = QStringLiteral("Mein_Vermögen.kxb");
  QString fileName = AskFileName(request);
  if (fileName.isEmpty())
    return;
  if (!QFileInfo(fileName).suffix().toLower().contains(QLatin1String("kxb")))
    fileName += QStringLiteral(".kxb");
  if (QFileInfo::exists(fileName)) {
    ShowError(QStringLiteral("Das Vermögensbuch existiert bereits!"));
    return;
  }
  if (!SettlePendingChanges())
    return;
  // A book that cannot be created says so itself.
  OpenAssetBook(fileName);
}

void TForm_Tallivo::mDatei_OpenClick()
{
  TFileDialogRequest request;
  request.DialogKind = TFileDialogRequest::Open;
  request.Title = QStringLiteral("Vermögensbuch öffnen");
  request.Filter = QStringLiteral("Vermögensbuch|*.kxb");
  request.InitialDir = FValues.DataPath;
  const QString fileName = AskFileName(request);
  if (fileName.isEmpty())
    return;
  OpenChosenBook(fileName);
}

bool TForm_Tallivo::OpenChosenBook(const QString &fileName)
{
  if (!SettlePendingChanges())
    return false;
  if (OpenAssetBook(fileName))
    return true;
  if (!FEndRequested)
    ShowError(QStringLiteral("Das Vermögensbuch konnte nicht geöffnet werden!"));
  return false;
}

bool TForm_Tallivo::OpenGivenBook(const QString &path)
{
  // The open sequence would create a new, empty book under a mistyped name.
  if (!QFileInfo::exists(path)) {
    ShowError(BookNotFoundText(path));
    return false;
  }
  return OpenChosenBook(path);
}

void TForm_Tallivo::HandOver(const QString &path)
{
  // Never from inside the socket's signal, and never under an open dialog or a running command:
  // the request waits for the main loop.
  QTimer::singleShot(0, this, [this, path] {
    RunFromMainLoop([this, path] {
      if (FShutdownDone || FTerminating || FEndRequested)
        return;
      ComeToFront();
      if (!path.isEmpty())
        RunCommand([&] { OpenGivenBook(path); });
    });
  });
}

void TForm_Tallivo::ComeToFront()
{
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void TForm_Tallivo::mDatei_ImportClick()
{
  ShowView(TViewKind::Buchungen);
  if (ActiveViewKind() == TViewKind::Buchungen && FDConnection_Tallivo.IsOpen())
    SendKeyToView(fkImport);
}

void TForm_Tallivo::mDatei_BackupClick()
{
  TFileDialogRequest request;
  request.DialogKind = TFileDialogRequest::Folder;
  request.Title = QStringLiteral("Verzeichnis wählen...");
  request.InitialDir = FValues.BackupPath;
  const QString folder = AskFileName(request);
  if (folder.isEmpty())
    return;
  FValues.BackupPath = IncludeTrailingPathDelimiter(folder);
  const QString target = FValues.BackupPath + ExtractFileName(FValues.DBPath);
  if (IsSameBookFile(target, FValues.DBPath)) {
    ShowInfo(QStringLiteral("Bitte wählen Sie ein anderes Verzeichnis!"));
    return;
  }
  if (QFileInfo::exists(target)
      && !AskYesNo(QStringLiteral("Die Datei \"") + ExtractFileName(target)
                   + QStringLiteral("\" existiert bereits! Soll die Datei überschrieben werden?")))
    return;

  auto *wait = new TForm_MessageWait(this, QStringLiteral("Datensicherung"),
                                     QStringLiteral("Bitte warten Sie, bis die Datensicherung abgeschlossen wurde."));
  QString error;
  bool ok;
  {
    // The wait window lets events through; a close asked for meanwhile waits until the backup is done.
    const QScopedValueRollback<int> busyGuard(FBusy, FBusy + 1);
    wait->ShowNow();
    TBusyCursor busy;
    ok = BackupAssetBook(&FDConnection_Tallivo, FValues.DBPath, target, &error);
  }
  if (ok) {
    delete wait;
    ShowInfo(QStringLiteral("Die Datensicherung wurde erfolgreich abgeschlossen."));
  } else {
    ShowError(QStringLiteral("Bei der Datensicherung sind Fehler aufgetreten!"));
    delete wait;
  }
}

void TForm_Tallivo::mDatei_ExploreClick()
{
  ShellExplore(ExtractFilePath(FValues.DBPath));
}
