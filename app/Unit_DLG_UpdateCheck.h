#pragma once
// The update check: fetches the maker's update information and shows what is new.

#include "KSW_HttpFetch.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TDialogTitle;
class TKSWDsgMemo;

class TDLG_UpdateCheck : public QDialog {
  Q_OBJECT
public:
  // Runs the whole check; AUpdateOK tells whether the dialog is to be shown.
  TDLG_UpdateCheck(QWidget *AOwner, bool &AUpdateOK, bool &ADisconnectQuery);

  TDialogTitle *Panel_Titel = nullptr;
  QLabel *Label_AppVersion = nullptr;
  QLabel *Label_UpdateVersion = nullptr;
  QLabel *Label_UpdateInfo = nullptr;
  TKSWDsgMemo *Memo_UpdateInfo = nullptr;
  QPushButton *Button_Website = nullptr;
  QPushButton *Button_Download = nullptr;
  QPushButton *Button_Close = nullptr;

  // How long the server may take and how much it may send: a version file is a few lines.
  static THttpLimits FetchLimits;

  bool FetchUpdateInfo(bool &VersionDiffers);
  void Button_DownloadClick();
  void Button_WebsiteClick();

private:
  bool FDisconnectQuery = false;
};

// The "Update-Check" command of the main window.
void RunUpdateCheck(QWidget *owner);
