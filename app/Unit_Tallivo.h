#pragma once
// The main window: folders and settings, the one open asset book, the menu, tool bar and status
// panel, and exactly one view at a time in the client area.

#include "KSW_ViewFrame.h"
#include "Unit_Database.h"
#include "Unit_Import_Schreiben.h"
#include "Unit_Var.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QAction;
class QSessionManager;
class TKSWMainMenu;
class TKSWMenuDesigner;
class TKSWToolBar;
class TStartWork;
class TVistaGradPanel;
class TViewFrame;

enum class TViewKind { None, Startseite, Kategorien, Buchungen, Berichte, Auswertung };

class TForm_Tallivo : public QMainWindow {
  Q_OBJECT
public:
  // Builds the window only; Start runs the start-up.
  explicit TForm_Tallivo(QWidget *parent = nullptr);
  ~TForm_Tallivo() override;

  // Folders, settings, the last book and the start page, with their messages; false when the program
  // is to end instead (a folder that cannot be made, a refused password, a termination signal).
  bool Start();
  // True when the start-up or an open asked the program to end.
  bool EndRequested() const { return FEndRequested; }
  // The print system is asked once the window has shown itself (it may take a while), with the
  // missing-printer warning; until then the stored printer choice holds.
  bool PrintersChecked() const { return FPrintersChecked; }

  bool OpenAssetBook(const QString &path);
  // A book named outside the file dialog (command line, a second start) opens as with the open
  // command; a file that does not exist is reported, never created, and the open book stays.
  bool OpenGivenBook(const QString &path);
  // A request of a second start (or the command line): once no dialog, menu or busy command is
  // open, the window comes to the front and opens path; an empty path only brings it to the front.
  void HandOver(const QString &path);
  void ShowView(TViewKind kind);
  void FreeActiveView();
  void SendKeyToView(TFrameKeyTyp key);
  TViewFrame *ActiveFrame() const { return FActiveFrame; }
  TViewKind ActiveViewKind() const;
  Database &Connection() { return FDConnection_Tallivo; }
  // The program-wide values, as read at start and changed since.
  const TProgramValues &Values() const { return FValues; }
  QString StatusCaption() const;

  void mDatei_NewClick();
  void mDatei_OpenClick();
  void mDatei_BackupClick();
  // Shows the bookings view and starts its import there.
  void mDatei_ImportClick();
  void mDatei_ExploreClick();
  void mHilfe_ThemenClick();
  void mDatei_PasswortClick();
  void mEinstellungenClick();
  void mHilfe_InfoClick();
  void StartPageAction(QObject *Sender, TExtClickMode mode);
  // Runs the shutdown once: the view saves its state, the settings are written, the book is closed.
  void FormDestroy();
  // The shown view's change question; false (cancelled, or the save failed) keeps everything as it is.
  bool SettlePendingChanges();
  // SIGTERM: the window closes without questions, from the main loop once the loops of the cancelled
  // dialogs have unwound, so no view is destroyed under one of its own functions.
  void RequestTermination();
  // Desktop logout: the change question decides; a cancelled or failed save cancels the logout.
  void CommitData(QSessionManager &manager);

  // Menu items and tool-bar buttons, named as the commands they carry.
  QAction *mDatei_New = nullptr, *mDatei_Open = nullptr, *mDatei_Passwort = nullptr, *mDatei_Explore = nullptr,
          *mDatei_Backup = nullptr, *mDatei_Import = nullptr, *mDatei_Beenden = nullptr, *mEinstellungen = nullptr, *mHilfe_Themen = nullptr,
          *mHilfe_Steps = nullptr, *mHilfe_Info = nullptr, *mHilfe_Update = nullptr, *mHilfe_Kestrowe = nullptr;
  QAction *TB_Startseite = nullptr, *TB_Kategorien = nullptr, *TB_Buchungen = nullptr, *TB_Berichte = nullptr,
          *TB_Auswertung = nullptr, *TB_Hilfe = nullptr, *TB_Beenden = nullptr;
  QTimer Timer1;

signals:
  // The window accepted its close and has shut down.
  void Closed();

protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void BuildMenu();
  bool OpenChosenBook(const QString &fileName);
  void ComeToFront();
  void BuildToolBar();
  void BuildStatusPanel();
  void FormCreate();
  void BuildViewTable();
  bool CreateFolder(const QString &path, const QString &failureText);
  void ReadSettings();
  void CheckPrinters();
  void WriteSettings();
  void CheckNetworkFolder();
  void LoadActiveView();
  void RequestEnd();
  bool EndingRequested();
  bool InNestedLoop() const;
  void RunFromMainLoop(const std::function<void()> &work);
  void Timer1Timer();
  bool FormKeyDown(QKeyEvent *event);

  // One row per view kind: its tool-bar button, how it is made, whether it takes key commands.
  struct TViewEntry {
    TViewKind Kind;
    QAction *Button;
    std::function<TViewFrame *(QWidget *owner)> Make;
    bool TakesKeys;
  };
  std::vector<TViewEntry> FViews;
  const TViewEntry *EntryOf(TViewKind kind) const;

  // The start picture, drawn in another thread while the window builds and opens the book. A window
  // made outside the program's run has its own start work, joined when the window goes.
  std::shared_future<QImage> FStartBild;
  std::unique_ptr<TStartWork> FOwnStartWork;
  TProgramValues FValues;
  // The last import of the open book; forgotten when the book closes.
  TImportVerlauf FImportVerlauf;
  Database FDConnection_Tallivo;
  QPointer<TViewFrame> FActiveFrame;
  // The kind FActiveFrame was made as.
  TViewKind FActiveKind = TViewKind::None;
  QWidget *Panel_Frame = nullptr;
  TVistaGradPanel *VGradPanel_Status = nullptr;
  TKSWMenuDesigner *KSWMenuDesigner_Tallivo = nullptr;
  TKSWMainMenu *MainMenu_Tallivo = nullptr;
  TKSWToolBar *ToolBar_Tallivo = nullptr;
  bool FEndRequested = false;
  bool FSettingsReady = false;
  bool FPrinterStored = false;
  bool FPrinterCheckQueued = false;
  bool FPrintersChecked = false;
  bool FShutdownDone = false;
  bool FTerminating = false;
  // Commands that let events through while they work (the backup's wait window) hold this.
  int FBusy = 0;
};
