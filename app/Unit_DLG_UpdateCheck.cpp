/*
 * Runs the update check in two steps. RunUpdateCheck tests for an internet connection, then builds
 * the dialog, whose constructor does the whole check before anything is shown. FetchUpdateInfo
 * downloads the version file within FetchLimits, parses it and fills the labels. The constructor
 * turns that outcome into AUpdateOK, and only a differing version makes RunUpdateCheck call exec.
 * Notices about no connection, a failed check or a current version appear while the dialog is
 * still hidden.
 */
#include "Unit_DLG_UpdateCheck.h"

#include "KSW_DialogShell.h"
#include "KSWDsgMemo.h"
#include "KSW_Shell.h"
#include "KSW_Signals.h"
#include "Unit_BusyCursor.h"
#include "Unit_CommandGuard.h"
#include "Unit_DialogParts.h"
#include "Unit_Func_Msg.h"
#include "Unit_UpdateInfo.h"

#include <QLabel>
#include <QPushButton>

// Defined once for the whole class and default-constructed, so every check uses the same limits.
THttpLimits TDLG_UpdateCheck::FetchLimits;

namespace {
const QString NoConnection = QStringLiteral("Für den Update-Check ist eine Internet-Verbindung erforderlich!");
}

TDLG_UpdateCheck::TDLG_UpdateCheck(QWidget *AOwner, bool &AUpdateOK, bool &ADisconnectQuery) : QDialog(AOwner)
{
  setWindowTitle(QStringLiteral("Update-Check"));
  SetupFixedDialog(this, QSize(457, 425));
  Panel_Titel = new TDialogTitle(QStringLiteral("Auf neue Version prüfen"), this);
  Panel_Titel->setGeometry(0, 0, 457, 57);
  Label_AppVersion = new QLabel(QStringLiteral("Installierte Version: ") + AppVersionText(), this);
  Label_AppVersion->setGeometry(20, 72, 417, 20);
  Label_UpdateVersion = new QLabel(QStringLiteral("Aktuelle Version:"), this);
  // The version comes from the server: shown as written, never as markup that loads pictures.
  Label_UpdateVersion->setTextFormat(Qt::PlainText);
  Label_UpdateVersion->setGeometry(20, 94, 417, 20);
  Label_UpdateInfo = new QLabel(QStringLiteral("Informationen zum Update:"), this);
  Label_UpdateInfo->setGeometry(20, 126, 417, 20);
  Memo_UpdateInfo = new TKSWDsgMemo(this);
  Memo_UpdateInfo->setGeometry(20, 148, 417, 215);
  Memo_UpdateInfo->setReadOnly(true);
  Memo_UpdateInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Button_Website = new QPushButton(QStringLiteral("Webseite"), this);
  Button_Website->setGeometry(20, 380, 86, 27);
  Button_Download = new QPushButton(QStringLiteral("Download"), this);
  Button_Download->setGeometry(256, 380, 86, 27);
#ifdef Q_OS_WIN
  Button_Download->setToolTip(QStringLiteral("Installationsdatei herunterladen"));
#else
  Button_Download->setToolTip(QStringLiteral("Download-Seite öffnen"));
#endif
  Button_Close = new QPushButton(QStringLiteral("Schließen"), this);
  Button_Close->setGeometry(351, 380, 86, 27);
  // Enter only closes; the web page and the download open on a deliberate click.
  Button_Close->setDefault(true);
  Button_Website->setAutoDefault(false);
  Button_Download->setAutoDefault(false);
  connect(Button_Website, &QPushButton::clicked, this, Guarded(this, &TDLG_UpdateCheck::Button_WebsiteClick));
  connect(Button_Download, &QPushButton::clicked, this, Guarded(this, &TDLG_UpdateCheck::Button_DownloadClick));
  connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);

  FDisconnectQuery = ADisconnectQuery;
  // AUpdateOK ends false after any notice or failure below, so the caller never shows a
  // half-filled dialog.
  AUpdateOK = InternetAvailable();
  if (!AUpdateOK) {
    ShowInfo(NoConnection);
    return;
  }
  bool differs = false;
  if (FetchUpdateInfo(differs)) {
    AUpdateOK = differs;
  } else {
    AUpdateOK = false;
    // A check dropped because the program is ending has no one left to tell.
    if (!TerminationRequested())
      ShowError(QStringLiteral("Es konnte kein Update-Check durchgeführt werden!"));
  }
}

bool TDLG_UpdateCheck::FetchUpdateInfo(bool &VersionDiffers)
{
  TBusyCursor busy;
  const THttpResult r = HttpGet(QUrl(MakerUrl(QStringLiteral("/infos/tallivo.txt"))),
                                {{"Accept", "text/html, */*"}, {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}},
                                FetchLimits);
  TUpdateInfo info;
  // A failed request and an unreadable file both count as a failed check, so the constructor shows
  // the general error instead of empty fields.
  if (!r.Ok || !ParseUpdateInfo(r.Body, info))
    return false;
  // Each part is shown only when the file has it; otherwise the label keeps its text without a
  // version.
  if (info.HasVersionLine)
    Label_UpdateVersion->setText(QStringLiteral("Aktuelle Version: ") + info.Version);
  if (!info.InfoLines.isEmpty())
    Memo_UpdateInfo->setPlainText(info.InfoLines.join(QLatin1Char('\n')));
  VersionDiffers = info.VersionDiffers;
  // The same version gives this notice, false in VersionDiffers and no dialog; a different version
  // gives no notice, and the dialog opens.
  if (!VersionDiffers)
    ShowInfo(QStringLiteral("Ihre Programmversion ist aktuell."));
  return true;
}

void TDLG_UpdateCheck::Button_DownloadClick()
{
#ifdef Q_OS_WIN
  // Only on Windows is the user told to quit before running the installer; every platform then
  // opens the download address.
  ShowInfo(QStringLiteral("Bitte beenden Sie nach dem Download das Programm Tallivo und starten Sie die geladene Installationsdatei."));
#endif
  ShellOpen(DownloadUrl());
}

void TDLG_UpdateCheck::Button_WebsiteClick()
{
  ShellOpen(MakerUrl(QStringLiteral("/tallivo.htm")));
}

void RunUpdateCheck(QWidget *owner)
{
  // Dial-up connections are not made by this program, so there is nothing to offer to disconnect.
  bool disconnectQuery = false;
  if (!InternetAvailable()) {
    ShowInfo(NoConnection);
    return;
  }
  bool updateOK = false;
  TDLG_UpdateCheck dlg(owner, updateOK, disconnectQuery);
  if (updateOK)
    dlg.exec();
}
