#pragma once
// What the main window expects of every view: the connection it is handed and the key commands.

#include "Unit_CommandGuard.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Var.h"

#include <QFrame>

class Database;

class TViewFrame : public QFrame {
  Q_OBJECT
public:
  explicit TViewFrame(QWidget *AOwner) : QFrame(AOwner) {}
  // Set after construction and before the first load call; constructors never use the database.
  Database *FSQLConnection = nullptr;
  // The help topic of the view.
  virtual int HelpContext() const { return hkStartseite; }
  // Asked before another asset book replaces the open one: a view with unsaved changes asks the user
  // and saves or drops them; false keeps everything as it is.
  virtual bool ConfirmPendingChanges() { return true; }
  // Views that take key commands override OnKeyClicked; the signal lets others watch them arrive.
  // Each key is a command: what it throws is shown and ends only that command.
  void SendKey(TFrameKeyTyp AKeyTyp)
  {
    emit KeyReceived(AKeyTyp);
    RunCommand([this, AKeyTyp] { OnKeyClicked(AKeyTyp); });
  }
  virtual void OnKeyClicked(TFrameKeyTyp AKeyTyp) { Q_UNUSED(AKeyTyp); }
  // Whether the key, arriving now, is the view's command alone: the focused control then does not
  // act on it as well (its own copy would replace what the command put on the clipboard).
  virtual bool TakesKey(TFrameKeyTyp AKeyTyp) const
  {
    Q_UNUSED(AKeyTyp);
    return false;
  }

signals:
  void KeyReceived(TFrameKeyTyp AKeyTyp);
};
