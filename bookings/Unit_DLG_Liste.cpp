/*
 * Edits one kind's booking texts in a list box, in memory only: adding, editing, moving and
 * deleting change just the widget's items, and nothing reaches the database until Speichern writes
 * the whole list through SpeichereListe and accepts. Commands act only on an entry that is both
 * current and selected, as GewaehlterEintrag reports, and a 300 ms timer polls the same value to
 * enable the buttons. An event filter makes Enter click a focused tool button, and makes Enter and
 * Delete in the list box edit or remove the chosen entry. BearbeiteListe runs the dialog modally
 * and, after a save, reloads the stored list into the caller's list.
 */
#include "Unit_DLG_Liste.h"

#include "KSW_DialogShell.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Listen.h"
#include "Unit_Func_Msg.h"

#include <QGridLayout>
#include <QKeyEvent>
#include "KSWDsgListBox.h"
#include "Unit_HilfeKontext.h"

#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The tooltip is the button's only label; the size is fixed at 26 by 26 pixels.
QToolButton *ImageButton(QStyle::StandardPixmap icon, const QString &hint, QWidget *parent)
{
  auto *b = new QToolButton(parent);
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(hint);
  b->setFixedSize(26, 26);
  return b;
}

// Only a real change calls setEnabled, so the timer's calls every 300 ms leave buttons whose state
// stays the same untouched.
void SetEnabled(QWidget *w, bool on)
{
  if (w->isEnabled() != on)
    w->setEnabled(on);
}
}  // namespace

TDLG_Liste::TDLG_Liste(QWidget *AOwner, const QString &aCaption, Database *aSQLConnection, TKategorieArt aArt)
  : QDialog(AOwner), FSQLConnection(aSQLConnection), FArt(aArt)
{
  setWindowTitle(aCaption.isEmpty() ? QStringLiteral("Liste bearbeiten...") : aCaption);
  SetupFixedDialog(this, QSize(465, 473));

  ListBox_Liste = new TKSWDsgListBox(this);
  ListBox_Liste->SetListStyle(dsFlat);
  // The list box is filtered so that Enter edits and Delete removes the chosen entry.
  ListBox_Liste->installEventFilter(this);
  Button_Add = ImageButton(QStyle::SP_FileDialogNewFolder, QStringLiteral("Hinzufügen"), this);
  Button_Edit = ImageButton(QStyle::SP_FileDialogContentsView, QStringLiteral("Bearbeiten"), this);
  Button_Up = ImageButton(QStyle::SP_ArrowUp, QStringLiteral("Nach oben verschieben"), this);
  Button_Down = ImageButton(QStyle::SP_ArrowDown, QStringLiteral("Nach unten verschieben"), this);
  Button_Delete = ImageButton(QStyle::SP_TrashIcon, QStringLiteral("Entfernen"), this);
  Button_Help = new QPushButton(QStringLiteral("Hilfe"), this);
  Button_Save = new QPushButton(QStringLiteral("Speichern"), this);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  // No default button: Enter acts on the control that has the focus (a push button takes Enter
  // while it has the focus), never saves from anywhere.

  auto *tools = new QVBoxLayout;
  for (QToolButton *b : {Button_Add, Button_Edit, Button_Up, Button_Down, Button_Delete}) {
    tools->addWidget(b);
    // Each tool button is filtered so that Enter clicks it while it has the focus.
    b->installEventFilter(this);
  }
  tools->addStretch(1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(Button_Help);
  buttons->addStretch(1);
  buttons->addWidget(Button_Save);
  buttons->addWidget(Button_Cancel);
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->addWidget(ListBox_Liste, 0, 0);
  grid->addLayout(tools, 0, 1);
  grid->addLayout(buttons, 1, 0, 1, 2);

  connect(Button_Add, &QToolButton::clicked, this, Guarded(this, &TDLG_Liste::Button_AddClick));
  connect(Button_Edit, &QToolButton::clicked, this, Guarded(this, &TDLG_Liste::Button_EditClick));
  connect(Button_Up, &QToolButton::clicked, this, Guarded(this, &TDLG_Liste::Button_UpClick));
  connect(Button_Down, &QToolButton::clicked, this, Guarded(this, &TDLG_Liste::Button_DownClick));
  connect(Button_Delete, &QToolButton::clicked, this, Guarded(this, &TDLG_Liste::Button_DeleteClick));
  connect(Button_Save, &QPushButton::clicked, this, Guarded(this, &TDLG_Liste::Button_SaveClick));
  connect(Button_Cancel, &QPushButton::clicked, this, Guarded(this, &TDLG_Liste::Button_CancelClick));
  connect(Button_Help, &QPushButton::clicked, this, Guarded(this, &TDLG_Liste::Button_HelpClick));
  connect(ListBox_Liste, &QListWidget::itemDoubleClicked, this, Guarded(this, &TDLG_Liste::Button_EditClick));
  connect(&Timer1, &QTimer::timeout, this, &TDLG_Liste::Timer1Timer);

  QStringList entries;
  // Without a connection the list starts empty, and Speichern can only report an error.
  if (FSQLConnection)
    LadeListe(*FSQLConnection, FArt, entries);
  ListBox_Liste->addItems(entries);
  // No entry is current at the start, so the first timer call leaves Bearbeiten, Entfernen and
  // both move buttons disabled.
  ListBox_Liste->setCurrentRow(-1);
  // The buttons are set once at once, so they are right before the timer's first tick.
  Timer1Timer();
  Timer1.start(300);
}

QStringList TDLG_Liste::Eintraege() const
{
  QStringList entries;
  for (int i = 0; i < ListBox_Liste->count(); ++i)
    entries << ListBox_Liste->item(i)->text();
  return entries;
}

void TDLG_Liste::Button_AddClick()
{
  QString text;
  if (!InputQuery(QStringLiteral("Hinzufügen"), QStringLiteral("Neuer Eintrag:"), text))
    return;
  // Empty or blank input is dropped; other text is added as typed, without trimming.
  if (text.trimmed().isEmpty())
    return;
  // Duplicates are compared case-insensitively and dropped silently: with "Miete" present, "miete"
  // adds nothing.
  for (const QString &e : Eintraege())
    if (e.compare(text, Qt::CaseInsensitive) == 0)
      return;
  // Appending changes neither the current entry nor the selection; setting the current row again
  // would select an entry that was only current.
  ListBox_Liste->addItem(text);
}

int TDLG_Liste::GewaehlterEintrag() const
{
  const QListWidgetItem *item = ListBox_Liste->currentItem();
  // An item that is current but not selected, as after a delete clears the selection, counts as no
  // choice.
  return item && item->isSelected() ? ListBox_Liste->currentRow() : -1;
}

void TDLG_Liste::Button_EditClick()
{
  if (GewaehlterEintrag() < 0)
    return;
  QListWidgetItem *item = ListBox_Liste->currentItem();
  QString text = item->text();
  if (!InputQuery(QStringLiteral("Bearbeiten"), QStringLiteral("Eintrag ändern:"), text))
    return;
  // An empty or blank answer keeps the old text.
  if (!text.trimmed().isEmpty())
    item->setText(text);
}

void TDLG_Liste::Tauschen(int from, int to)
{
  // Taking the item out and inserting it moves it; making it current again keeps it chosen, so
  // repeated clicks move the same entry.
  QListWidgetItem *item = ListBox_Liste->takeItem(from);
  ListBox_Liste->insertItem(to, item);
  ListBox_Liste->setCurrentRow(to);
}

void TDLG_Liste::Button_UpClick()
{
  const int i = GewaehlterEintrag();
  // Both -1 (no choice) and 0 (already first) are excluded.
  if (i > 0)
    Tauschen(i, i - 1);
}

void TDLG_Liste::Button_DownClick()
{
  const int i = GewaehlterEintrag();
  // The last entry cannot move down; with three entries only indexes 0 and 1 move.
  if (i >= 0 && i < ListBox_Liste->count() - 1)
    Tauschen(i, i + 1);
}

void TDLG_Liste::Button_DeleteClick()
{
  const int i = GewaehlterEintrag();
  if (i < 0)
    return;
  if (!AskYesNo(QStringLiteral("Soll der gewählte Eintrag entfernt werden?")))
    return;
  // takeItem hands the item over, so it is deleted here; clearing both the current row and the
  // selection leaves nothing chosen, and the next tick disables the entry buttons.
  delete ListBox_Liste->takeItem(i);
  ListBox_Liste->setCurrentRow(-1);
  ListBox_Liste->clearSelection();
}

void TDLG_Liste::Button_SaveClick()
{
  // When there is no connection or the write fails, the dialog stays open with its entries, so the
  // person can try again or cancel.
  if (FSQLConnection && SpeichereListe(*FSQLConnection, FArt, Eintraege())) {
    accept();
    return;
  }
  ShowError(QStringLiteral("Fehler beim Speichern der Liste!"));
}

void TDLG_Liste::Button_CancelClick()
{
  reject();
}

void TDLG_Liste::Button_HelpClick()
{
  ShowHelp(hkBuchungen);
}

void TDLG_Liste::Timer1Timer()
{
  // Only the buttons' look: each command asks GewaehlterEintrag itself when it runs.
  const int i = GewaehlterEintrag();
  const bool selected = i >= 0;
  SetEnabled(Button_Edit, selected);
  SetEnabled(Button_Delete, selected);
  SetEnabled(Button_Up, selected && i > 0);
  SetEnabled(Button_Down, selected && i < ListBox_Liste->count() - 1);
}

bool TDLG_Liste::eventFilter(QObject *watched, QEvent *event)
{
  // Enter on a tool button is always consumed, even when the button is disabled, so it never
  // reaches the dialog.
  if (auto *tool = qobject_cast<QToolButton *>(watched); tool && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (tool->isEnabled())
        tool->click();
      return true;
    }
  }
  if (watched == ListBox_Liste && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Button_EditClick();
      return true;
    }
    if (key == Qt::Key_Delete) {
      Button_DeleteClick();
      return true;
    }
  }
  // All other keys and events go on as usual.
  return QDialog::eventFilter(watched, event);
}

bool BearbeiteListe(Database &aSQLConnection, TKategorieArt aArt, QStringList &aListe)
{
  // kaNone is refused without showing the dialog.
  if (aArt == kaNone)
    return false;
  TDLG_Liste dialog(nullptr, QStringLiteral("Buchungstexte - ") + KategorieArtName(aArt), &aSQLConnection, aArt);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  // After a save the list is read back from the database, so aListe holds what was stored; on
  // cancel aListe is left unchanged.
  LadeListe(aSQLConnection, aArt, aListe);
  return true;
}
