/*
 * Builds and runs the main window. The constructor builds the menu, the toolbar, the central
 * Panel_Frame and the status panel, starts a 300 ms timer and installs the window as the
 * application's event filter. Start runs FormCreate and reports whether an end was requested
 * meanwhile. RequestEnd, RequestTermination and the menu and toolbar exits all lead to closeEvent.
 * closeEvent defers itself while a nested loop, modal or popup widget, busy count or nested event
 * processing is active. It then settles the active frame's pending changes unless terminating, and
 * runs FormDestroy unless FShutdownDone is set. CommitData settles changes for the session manager
 * along the same lines.
 */
#include "Unit_Tallivo.h"

#include "KSWMainMenu.h"
#include "KSWMenuDesigner.h"
#include "KSWToolBar.h"
#include "KSW_DrawnIcon.h"
#include "KSW_Shell.h"
#include "KSW_Signals.h"
#include "KSW_ViewFrame.h"
#include "Unit_Application.h"
#include "Unit_CommandGuard.h"
#include "Unit_DLG_Einstellungen.h"
#include "Unit_DLG_Info.h"
#include "Unit_DLG_Logindaten.h"
#include "Unit_DLG_UpdateCheck.h"
#include "Unit_Frame_Startseite.h"
#include "Unit_Func.h"
#include "Unit_HilfeKontext.h"
#include "Unit_StartWork.h"
#include "Unit_UpdateInfo.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QSessionManager>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

namespace {
QAction *AddItem(QMenu *menu, const QString &caption, const QString &hint, QObject *owner)
{
  QAction *a = menu->addAction(caption);
  a->setStatusTip(hint);
  a->setToolTip(hint);
  // The action is created by the menu; reparenting ties its lifetime to owner instead.
  a->setParent(owner);
  return a;
}
}  // namespace

TForm_Tallivo::TForm_Tallivo(QWidget *parent) : QMainWindow(parent)
{
  // The start picture comes from the program's start work when there is one (a test's window has none).
  if (const TStartWork *running = TStartWork::Running()) {
    FStartBild = running->Picture();
  } else {
    FOwnStartWork = std::make_unique<TStartWork>();
    FStartBild = FOwnStartWork->Picture();
  }
  setMinimumSize(850, 650);
  setWindowIcon(SvgIcon(QStringLiteral(":/icons/tallivo.svg")));
  // The designer must exist before BuildMenu and BuildToolBar, which both hand it to their bars.
  KSWMenuDesigner_Tallivo = new TKSWMenuDesigner(this);
  KSWMenuDesigner_Tallivo->SetMenuDesign(mdFLAT);
  BuildMenu();
  BuildToolBar();
  BuildViewTable();

  auto *central = new QWidget(this);
  auto *layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel_Frame = new QWidget(central);
  Panel_Frame->setObjectName(QStringLiteral("Panel_Frame"));
  auto *frameLayout = new QVBoxLayout(Panel_Frame);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel_Frame, 1);
  BuildStatusPanel();
  layout->addWidget(VGradPanel_Status);
  setCentralWidget(central);

  Timer1.setInterval(300);
  connect(&Timer1, &QTimer::timeout, this, &TForm_Tallivo::Timer1Timer);
  Timer1.start();
  // Installed on the application, so this window's eventFilter sees events for every object; the
  // destructor removes it before FormDestroy runs.
  qApp->installEventFilter(this);
}

bool TForm_Tallivo::Start()
{
  FormCreate();
  // FormCreate may call RequestEnd, which sets FEndRequested. Start then returns false, and
  // RunTallivo returns without showing the window.
  return !FEndRequested;
}

TForm_Tallivo::~TForm_Tallivo()
{
  qApp->removeEventFilter(this);
  FormDestroy();
}

void TForm_Tallivo::BuildMenu()
{
  MainMenu_Tallivo = new TKSWMainMenu(this);
  MainMenu_Tallivo->SetMenuDesigner(KSWMenuDesigner_Tallivo);
  MainMenu_Tallivo->SetSystemFont(false);
  // The same family that TStartWork loads in its font thread, so the menu meets fonts already
  // looked up.
  QFont menuFont(MenuFamily());
  menuFont.setPixelSize(13);
  MainMenu_Tallivo->SetFont(menuFont);
  setMenuBar(MainMenu_Tallivo);
  QMenu *mDatei = menuBar()->addMenu(QStringLiteral("&Datei"));
  mDatei_New = AddItem(mDatei, QStringLiteral("&Neues Vermögensbuch"), QStringLiteral("Ein neues Vermögensbuch erstellen"), this);
  mDatei_Open = AddItem(mDatei, QStringLiteral("&Vermögensbuch öffnen"), QStringLiteral("Ein vorhandenes Vermögensbuch öffnen"), this);
  mDatei_Import = AddItem(mDatei, QStringLiteral("Buchungen &importieren ..."),
                         QStringLiteral("Kontoauszüge (CSV, CAMT, MT940) als Buchungen übernehmen"), this);
  mDatei->addSeparator();
  mDatei_Passwort = AddItem(mDatei, QStringLiteral("&Passwortschutz"), QStringLiteral("Vermögensbuch durch Passwort schützen"), this);
  mDatei->addSeparator();
  mDatei_Explore = AddItem(mDatei, QStringLiteral("Datenver&zeichnis"), QStringLiteral("Datenbankordner im Explorer öffnen"), this);
  mDatei_Backup = AddItem(mDatei, QStringLiteral("&Datensicherung"), QStringLiteral("Aktuelles Vermögensbuch sichern"), this);
  mDatei->addSeparator();
  mDatei_Beenden = AddItem(mDatei, QStringLiteral("&Beenden"), QStringLiteral("Programm verlassen"), this);

  QMenu *mOptionen = menuBar()->addMenu(QStringLiteral("&Optionen"));
  mEinstellungen = AddItem(mOptionen, QStringLiteral("&Einstellungen"), QString(), this);

  QMenu *mHilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  mHilfe_Themen = AddItem(mHilfe, QStringLiteral("&Hilfethemen"), QStringLiteral("Themenbezogene Hilfe"), this);
  mHilfe_Themen->setShortcut(QKeySequence(Qt::Key_F1));
  mHilfe_Steps = AddItem(mHilfe, QStringLiteral("&Erste Schritte"), QStringLiteral("Der Einstieg ins Programm"), this);
  mHilfe->addSeparator();
  mHilfe_Info = AddItem(mHilfe, QStringLiteral("&Information"), QStringLiteral("Über das Programm"), this);
  mHilfe_Info->setShortcut(QKeySequence(Qt::Key_F2));
  mHilfe->addSeparator();
  mHilfe_Update = AddItem(mHilfe, QStringLiteral("&Update-Check"), QStringLiteral("Auf neue Version prüfen"), this);
  mHilfe_Kestrowe = AddItem(mHilfe, QStringLiteral("Kestrowe-&Online"), QStringLiteral("Kestrowe im Internet"), this);
  // Qt menus hide action tooltips unless this is set, so the hints from AddItem would otherwise
  // not appear.
  for (QMenu *m : {mDatei, mOptionen, mHilfe})
    m->setToolTipsVisible(true);

  // Every handler goes through Guarded, so menu commands run through the same guard as the start
  // page links.
  connect(mDatei_New, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mDatei_NewClick));
  connect(mDatei_Open, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mDatei_OpenClick));
  connect(mDatei_Explore, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mDatei_ExploreClick));
  connect(mDatei_Import, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mDatei_ImportClick));
  connect(mDatei_Backup, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mDatei_BackupClick));
  connect(mDatei_Beenden, &QAction::triggered, this, Guarded([this] { close(); }));
  connect(mHilfe_Themen, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mHilfe_ThemenClick));
  connect(mHilfe_Steps, &QAction::triggered, this, Guarded([] { ShowHelp(hkErsteSchritte); }));
  connect(mHilfe_Kestrowe, &QAction::triggered, this, Guarded([] { ShellOpen(MakerUrl(QStringLiteral("/"))); }));
  connect(mDatei_Passwort, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mDatei_PasswortClick));
  connect(mEinstellungen, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mEinstellungenClick));
  connect(mHilfe_Info, &QAction::triggered, this, Guarded(this, &TForm_Tallivo::mHilfe_InfoClick));
  connect(mHilfe_Update, &QAction::triggered, this, Guarded([this] { RunUpdateCheck(this); }));
}

void TForm_Tallivo::BuildToolBar()
{
  ToolBar_Tallivo = new TKSWToolBar(this);
  ToolBar_Tallivo->setObjectName(QStringLiteral("ToolBar_Tallivo"));
  ToolBar_Tallivo->SetMenuDesigner(KSWMenuDesigner_Tallivo);
  ToolBar_Tallivo->SetShowCaptions(true);
  ToolBar_Tallivo->setFixedHeight(52);
  ToolBar_Tallivo->setIconSize(QSize(24, 24));
  ToolBar_Tallivo->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, ToolBar_Tallivo);

  auto add = [this](const QString &caption, const QString &hint, const QString &icon, bool checkable) {
    // The icon name maps to a resource path: "startseite" becomes ":/icons/startseite.svg".
    QAction *a = ToolBar_Tallivo->addAction(SvgIcon(QStringLiteral(":/icons/") + icon + QStringLiteral(".svg")), caption);
    // The button shows the icon text, which drops the "&" unless set: keep the access letter.
    a->setIconText(caption);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setCheckable(checkable);
    return a;
  };
  // The padding spaces around each caption widen the buttons; the five view buttons are checkable,
  // while Hilfe and Beenden below are not.
  TB_Startseite = add(QStringLiteral("   &Startseite   "), QStringLiteral("Startseite öffnen"), QStringLiteral("startseite"), true);
  TB_Kategorien = add(QStringLiteral("   &Kategorien   "), QStringLiteral("Kategorien verwalten"), QStringLiteral("kategorien"), true);
  TB_Buchungen = add(QStringLiteral("   &Buchungen   "), QStringLiteral("Buchungen vornehmen"), QStringLiteral("buchungen"), true);
  TB_Berichte = add(QStringLiteral("   Be&richte   "), QStringLiteral("Berichte erstellen"), QStringLiteral("berichte"), true);
  TB_Auswertung = add(QStringLiteral("   &Auswertung   "), QStringLiteral("Grafische Auswertung"), QStringLiteral("auswertung"), true);
  ToolBar_Tallivo->addSeparator();
  TB_Hilfe = add(QStringLiteral("   Hilfe   "), QStringLiteral("Programmhilfe (F1)"), QStringLiteral("hilfe"), false);
  ToolBar_Tallivo->addSeparator();
  TB_Beenden = add(QStringLiteral("   B&eenden   "), QStringLiteral("Programm beenden"), QStringLiteral("beenden"), false);

  connect(TB_Hilfe, &QAction::triggered, this, Guarded([] { ShowHelp(hkStartseite); }));
  connect(TB_Beenden, &QAction::triggered, this, Guarded([this] { close(); }));
}

void TForm_Tallivo::BuildStatusPanel()
{
  VGradPanel_Status = new TVistaGradPanel(this);
  VGradPanel_Status->setObjectName(QStringLiteral("VGradPanel_Status"));
  VGradPanel_Status->SetAutoSize(false);
  VGradPanel_Status->setFixedHeight(20);
  VGradPanel_Status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  VGradPanel_Status->SetCaption(QStringLiteral("Kein Vermögensbuch geöffnet"));
  VGradPanel_Status->SetShowDate(true);
}

QString TForm_Tallivo::StatusCaption() const
{
  return VGradPanel_Status->Caption();
}

void TForm_Tallivo::closeEvent(QCloseEvent *event)
{
  if (!FShutdownDone) {
    if (InNestedLoop()) {
      // A function that opened a dialog or menu, or a build that lets events through, is still on the
      // stack, perhaps one of the view's: the close waits for it, and a build stops at its next page.
      event->ignore();
      // Asks running work to stop. The retry below clears that request before closing again, so
      // later work is not left stopped.
      RequestWorkStop(true);
      // The retry runs only once no nested state remains, and then passes through this event again
      // from the top.
      RunFromMainLoop([this] {
        RequestWorkStop(false);
        close();
      });
      return;
    }
    // Ending by signal asks nothing: no one is there to answer, and pending changes are dropped.
    if (!FTerminating && !SettlePendingChanges()) {
      event->ignore();
      return;
    }
    // FormDestroy runs here while the event is still open; a second close with FShutdownDone set
    // goes straight to accept.
    FormDestroy();
  }
  event->accept();
  // RunTallivo connects Closed to quit with a queued connection, so the event loop ends only after
  // this handler returns.
  emit Closed();
}

bool TForm_Tallivo::SettlePendingChanges()
{
  if (!FActiveFrame)
    return true;
  bool settled = false;
  // A failed save shows the general error and keeps everything as it is.
  RunCommand([&] { settled = FActiveFrame->ConfirmPendingChanges(); });
  return settled;
}

void TForm_Tallivo::RequestTermination()
{
  // Set before the deferred close, so closeEvent skips the question about pending changes.
  FTerminating = true;
  RunFromMainLoop([this] { close(); });
}

void TForm_Tallivo::CommitData(QSessionManager &manager)
{
  // Returns without asking when already shut down, terminating, with no view, or when the session
  // forbids interaction.
  if (FShutdownDone || FTerminating || !FActiveFrame || !manager.allowsInteraction())
    return;
  const bool settled = SettlePendingChanges();
  // Releasing lets the session manager go on with other programs; cancelling afterwards aborts the
  // logout when changes were not settled.
  manager.release();
  if (!settled)
    manager.cancel();
}

bool TForm_Tallivo::InNestedLoop() const
{
  // QApplication::exec runs at loop level 1; every higher level belongs to a dialog, menu or download.
  // Work that lets events through without a loop of its own (a page build) counts the same.
  return QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget()
         || QApplication::activePopupWidget() || FBusy > 0 || NestedEventProcessing() > 0;
}

void TForm_Tallivo::RunFromMainLoop(const std::function<void()> &work)
{
  if (!InNestedLoop()) {
    work();
    return;
  }
  // Polls every 20 ms, copying work into each retry. With this as context, a pending retry is
  // dropped if the window is destroyed.
  QTimer::singleShot(20, this, [this, work] { RunFromMainLoop(work); });
}

void TForm_Tallivo::RequestEnd()
{
  FEndRequested = true;
  // Queued, so close runs after the current call returns, for example after FormCreate, and Start
  // can still report the request.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm_Tallivo::mHilfe_ThemenClick()
{
  // Help follows the active view's context, or the start page's when no view is active.
  ShowHelp(FActiveFrame ? FActiveFrame->HelpContext() : hkStartseite);
}

void TForm_Tallivo::mDatei_PasswortClick()
{
  // Without an open book there is no password row to edit, so the dialog is not shown.
  if (!FDConnection_Tallivo.IsOpen()) {
    ShowInfo(QStringLiteral("Bitte öffnen Sie ein Vermögensbuch."));
    return;
  }
  TDLG_Logindaten dlg(this, &FDConnection_Tallivo);
  dlg.exec();
}

void TForm_Tallivo::mEinstellungenClick()
{
  TDLG_Einstellungen dlg(this, FValues.Waehrung);
  // Only an accepted dialog changes the currency held in FValues; cancelling keeps the old value.
  if (dlg.exec() == QDialog::Accepted)
    FValues.Waehrung = dlg.Waehrung();
}

void TForm_Tallivo::mHilfe_InfoClick()
{
  TDLG_Info dlg(this);
  dlg.exec();
}

void TForm_Tallivo::StartPageAction(QObject *Sender, TExtClickMode mode)
{
  Q_UNUSED(Sender);
  // cmNew starts a new book; every other mode, cmOpen included, opens an existing one.
  if (mode == cmNew)
    mDatei_NewClick();
  else
    mDatei_OpenClick();
}
