#pragma once
// What the main window expects of every view: loading the open book (or none) and the key commands.

#include "Unit_CommandGuard.h"
#include "Unit_Database.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Var.h"

#include <QFrame>

class TViewFrame : public QFrame {
  Q_OBJECT
public:
  explicit TViewFrame(QWidget *AOwner) : QFrame(AOwner) {}
  // Shows the open book, again after another book was opened; constructors never use a database.
  // A view keeps the book until the next load. Overrides remember it here first, then read it.
  virtual void Load(Database &book) { FSQLConnection = &book; }
  // No book is open (the last open failed): a view that shows a book's rows says so, and the error
  // ends the command that showed it.
  virtual void LoadNoBook() { throw NotOpenError(QString()); }
  // The book last loaded (closed since, when a later open failed); null before the first load.
  Database *Book() const { return FSQLConnection; }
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

protected:
  Database *FSQLConnection = nullptr;
};
