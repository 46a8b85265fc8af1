// The view switching of the main window and the key commands it passes to the shown view.

#include "Unit_Frame_Auswertung.h"
#include "Unit_Frame_Berichte.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Kategorien.h"
#include "Unit_Frame_Startseite.h"
#include "Unit_Func.h"
#include "Unit_Tallivo.h"
#include "VistaGradPanel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

namespace {
TViewFrame *CreateView(TViewKind kind, QWidget *owner, TProgramValues &values)
{
  switch (kind) {
  case TViewKind::Startseite: return new TFrame_Startseite(owner);
  case TViewKind::Kategorien: return new TFrame_Kategorien(owner, values);
  case TViewKind::Buchungen: return new TFrame_Buchungen(owner, values);
  case TViewKind::Berichte: return new TFrame_Berichte(owner, values);
  case TViewKind::Auswertung: return new TFrame_Auswertung(owner, values);
  case TViewKind::None: break;
  }
  return nullptr;
}

TViewKind KindOf(const TViewFrame *frame)
{
  if (qobject_cast<const TFrame_Startseite *>(frame))
    return TViewKind::Startseite;
  if (qobject_cast<const TFrame_Kategorien *>(frame))
    return TViewKind::Kategorien;
  if (qobject_cast<const TFrame_Buchungen *>(frame))
    return TViewKind::Buchungen;
  if (qobject_cast<const TFrame_Berichte *>(frame))
    return TViewKind::Berichte;
  if (qobject_cast<const TFrame_Auswertung *>(frame))
    return TViewKind::Auswertung;
  return TViewKind::None;
}
}  // namespace

TViewKind TForm_Tallivo::ActiveViewKind() const
{
  return KindOf(FActiveFrame);
}

void TForm_Tallivo::ShowView(TViewKind kind)
{
  if (!FActiveFrame || KindOf(FActiveFrame) != kind) {
    // A failed or cancelled save keeps the shown view with its changes.
    if (!SettlePendingChanges()) {
      Timer1Timer();
      return;
    }
    FreeActiveView();
    if (kind == TViewKind::None)
      return;
    TViewFrame *frame = nullptr;
    try {
      frame = CreateView(kind, Panel_Frame, FValues);
    } catch (const std::exception &) {
      frame = nullptr;
    }
    if (!frame) {
      ShowError(QStringLiteral("Frame konnte nicht erzeugt werden!"));
      Timer1Timer();
      return;
    }
    FActiveFrame = frame;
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
  FActiveFrame->FSQLConnection = &FDConnection_Tallivo;
  if (auto *start = qobject_cast<TFrame_Startseite *>(FActiveFrame)) {
    start->OnExtClickEvent = [this](QObject *sender, TExtClickMode mode) { StartPageAction(sender, mode); };
    start->LadeStartseite();
  } else if (auto *kategorien = qobject_cast<TFrame_Kategorien *>(FActiveFrame)) {
    kategorien->SetKategorieArt(kaAktiva);
  } else if (auto *buchungen = qobject_cast<TFrame_Buchungen *>(FActiveFrame)) {
    buchungen->LadeBuchungsListen();
    buchungen->LadeBuchungen();
    buchungen->UpdateAuswertung();
  } else if (auto *berichte = qobject_cast<TFrame_Berichte *>(FActiveFrame)) {
    berichte->LadeBericht();
  } else if (auto *auswertung = qobject_cast<TFrame_Auswertung *>(FActiveFrame)) {
    auswertung->LadeAuswertung();
  }
}

void TForm_Tallivo::FreeActiveView()
{
  TViewFrame *old = FActiveFrame;
  FActiveFrame = nullptr;
  // The view's destructor saves its own layout and filters; its pending changes were settled or dropped
  // before, and it runs no statement and asks nothing.
  delete old;
}

void TForm_Tallivo::SendKeyToView(TFrameKeyTyp key)
{
  if (!FActiveFrame || key == fkNone || qobject_cast<TFrame_Startseite *>(FActiveFrame))
    return;
  FActiveFrame->SendKey(key);
}

void TForm_Tallivo::Timer1Timer()
{
  const TViewKind shown = KindOf(FActiveFrame);
  const std::pair<QAction *, TViewKind> buttons[] = {{TB_Startseite, TViewKind::Startseite},
                                                     {TB_Kategorien, TViewKind::Kategorien},
                                                     {TB_Buchungen, TViewKind::Buchungen},
                                                     {TB_Berichte, TViewKind::Berichte},
                                                     {TB_Auswertung, TViewKind::Auswertung}};
  for (const auto &[action, kind] : buttons) {
    const bool pressed = shown == kind;
    if (action->isChecked() != pressed)
      action->setChecked(pressed);
  }
}

bool TForm_Tallivo::eventFilter(QObject *watched, QEvent *event)
{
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
