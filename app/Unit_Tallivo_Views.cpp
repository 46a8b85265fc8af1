// The view switching of the main window and the key commands it passes to the shown view.

#include "Unit_Frame_Auswertung.h"
#include "Unit_Frame_Berichte.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Startseite.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func.h"
#include "Unit_Tallivo.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QTimer>
#include <QWindow>

void TForm_Tallivo::BuildViewTable()
{
  auto button = [this](TViewKind kind, QAction *action) {
    connect(action, &QAction::triggered, this, Guarded([this, kind] { ShowView(kind); }));
    return action;
  };
  FViews = {
    {TViewKind::Startseite, button(TViewKind::Startseite, TB_Startseite),
     [this](QWidget *owner) {
       return new TFrame_Startseite(owner, [this](QObject *sender, TExtClickMode mode) { StartPageAction(sender, mode); },
                                    [this] { return FStartBild.valid() ? FStartBild.get() : QImage(); });
     },
     false},
    {TViewKind::Kategorien, button(TViewKind::Kategorien, TB_Kategorien),
     [this](QWidget *owner) { return new TFrame_Kategorien(owner, FValues); }, true},
    {TViewKind::Buchungen, button(TViewKind::Buchungen, TB_Buchungen),
     [this](QWidget *owner) { return new TFrame_Buchungen(owner, FValues, FImportVerlauf); }, true},
    {TViewKind::Berichte, button(TViewKind::Berichte, TB_Berichte),
     [this](QWidget *owner) { return new TFrame_Berichte(owner, FValues); }, true},
    {TViewKind::Auswertung, button(TViewKind::Auswertung, TB_Auswertung),
     [this](QWidget *owner) { return new TFrame_Auswertung(owner, FValues); }, true},
  };
}

const TForm_Tallivo::TViewEntry *TForm_Tallivo::EntryOf(TViewKind kind) const
{
  for (const TViewEntry &entry : FViews)
    if (entry.Kind == kind)
      return &entry;
  return nullptr;
}

TViewKind TForm_Tallivo::ActiveViewKind() const
{
  return FActiveFrame ? FActiveKind : TViewKind::None;
}

void TForm_Tallivo::ShowView(TViewKind kind)
{
  if (!FActiveFrame || ActiveViewKind() != kind) {
    // A failed or cancelled save keeps the shown view with its changes.
    if (!SettlePendingChanges()) {
      Timer1Timer();
      return;
    }
    FreeActiveView();
    const TViewEntry *entry = EntryOf(kind);
    if (!entry)
      return;
    TViewFrame *frame = nullptr;
    try {
      frame = entry->Make(Panel_Frame);
    } catch (const std::exception &e) {
      ShowFailure(QStringLiteral("Frame konnte nicht erzeugt werden!"), e);
      Timer1Timer();
      return;
    }
    if (!frame) {
      ShowError(QStringLiteral("Frame konnte nicht erzeugt werden!"));
      Timer1Timer();
      return;
    }
    FActiveFrame = frame;
    FActiveKind = kind;
    Panel_Frame->layout()->addWidget(frame);
    frame->show();
    frame->raise();
  }
  LoadActiveView();
  Timer1Timer();
}

void TForm_Tallivo::LoadActiveView()
{
  if (!FActiveFrame)
    return;
  VGradPanel_Status->update();
  if (FDConnection_Tallivo.IsOpen())
    FActiveFrame->Load(FDConnection_Tallivo);
  else
    FActiveFrame->LoadNoBook();
}

void TForm_Tallivo::FreeActiveView()
{
  TViewFrame *old = FActiveFrame;
  FActiveFrame = nullptr;
  FActiveKind = TViewKind::None;
  // The view's destructor saves its own layout and filters; its pending changes were settled or dropped
  // before, and it runs no statement and asks nothing.
  delete old;
}

void TForm_Tallivo::SendKeyToView(TFrameKeyTyp key)
{
  const TViewEntry *entry = EntryOf(ActiveViewKind());
  if (!entry || !entry->TakesKeys || key == fkNone)
    return;
  FActiveFrame->SendKey(key);
}

void TForm_Tallivo::Timer1Timer()
{
  const TViewKind shown = ActiveViewKind();
  for (const TViewEntry &entry : FViews) {
    const bool pressed = shown == entry.Kind;
    if (entry.Button->isChecked() != pressed)
      entry.Button->setChecked(pressed);
  }
}

bool TForm_Tallivo::eventFilter(QObject *watched, QEvent *event)
{
  if (!FPrinterCheckQueued && event->type() == QEvent::Expose && watched == static_cast<QObject *>(windowHandle()) && FSettingsReady) {
    // The window is on screen and paints now; the print system is asked right after.
    FPrinterCheckQueued = true;
    QTimer::singleShot(0, this, [this] {
      RunFromMainLoop([this] {
        if (!FShutdownDone && !FTerminating)
          RunCommand([this] { CheckPrinters(); });
      });
    });
  }
  if (event->type() != QEvent::KeyPress)
    return QMainWindow::eventFilter(watched, event);
  // A key event travels from the focused widget up to its parents; take it once, where it starts.
  QWidget *target = QApplication::focusWidget();
  if (!target)
    target = QApplication::activeWindow();
  if (watched != target || !target || target->window() != this)
    return QMainWindow::eventFilter(watched, event);
  // The focused control handles the key as well, its clipboard keys included, unless the shown view
  // takes it as its own command.
  return FormKeyDown(static_cast<QKeyEvent *>(event));
}

bool TForm_Tallivo::FormKeyDown(QKeyEvent *event)
{
  TFrameKeyTyp key = fkNone;
  if (!(event->modifiers() & Qt::ControlModifier)) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: key = fkEnter; break;
    case Qt::Key_Escape: key = fkEscape; break;
    case Qt::Key_Delete: key = fkDelete; break;
    default: break;
    }
  } else {
    switch (event->key()) {
    case Qt::Key_N: key = fkNew; break;
    case Qt::Key_H: key = fkAdd; break;
    case Qt::Key_B: key = fkEdit; break;
    case Qt::Key_C: key = fkCopy; break;
    case Qt::Key_V: key = fkPaste; break;
    case Qt::Key_U: key = fkRename; break;
    case Qt::Key_S: key = fkSave; break;
    case Qt::Key_O: key = fkOpen; break;
    case Qt::Key_D: key = fkPrint; break;
    case Qt::Key_A: key = fkView; break;
    default: break;
    }
  }
  if (key == fkNone)
    return false;
  // Asked before the command runs: the command may change what the view would answer.
  const bool taken = FActiveFrame && FActiveFrame->TakesKey(key);
  SendKeyToView(key);
  return taken;
}
