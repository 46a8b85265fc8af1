#pragma once
// Shared test fixtures: a private home per test program, recorded messages, temporary asset books.

#include "Unit_Func_Msg.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Records every ShowMsg and answers it: a message whose text is in AnswersByText gets that button,
// any other the next queued button (or the first offered one).
class TMsgRecorder {
public:
  TMsgRecorder();
  ~TMsgRecorder();
  QList<TMsgRequest> Messages;
  QHash<QString, TMsgButton> AnswersByText;
  QList<TMsgButton> Answers;
  QStringList Texts() const;
  void Clear() { Messages.clear(); }
};

// Answers the file and folder dialogs with the queued paths (empty = cancel).
class TFileDialogAnswers {
public:
  TFileDialogAnswers();
  ~TFileDialogAnswers();
  QStringList Answers;
  QList<TFileDialogRequest> Requests;
};

// Points HOME, XDG folders and the runtime folder into a fresh temporary folder and turns on
// QStandardPaths' test mode, so no test touches a real settings file or book.
void UsePrivateHome();
QString PrivateHome();
