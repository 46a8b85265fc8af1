#pragma once
// Shared test fixtures: a private home per test program, recorded messages, temporary asset books.

#include "Unit_Func_Msg.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Records every ShowMsg and answers it. A message whose text contains a fragment of TextAnswers gets
// that fragment's button (the longest matching fragment wins); a button the box does not offer fails
// the running test. Any other message takes the next queued button of Answers, else the default
// (the first offered of OK, Yes, No, Cancel) and is listed in Defaulted.
class TMsgRecorder {
public:
  TMsgRecorder();
  ~TMsgRecorder();
  QList<TMsgRequest> Messages;
  QMap<QString, TMsgButton> TextAnswers;
  QList<TMsgButton> Answers;
  QStringList Defaulted;
  QStringList Texts() const;
  // Forgets the recorded messages; the answers stay.
  void Clear()
  {
    Messages.clear();
    Defaulted.clear();
  }

private:
  TMsgButton Answer(const TMsgRequest &r);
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
// QStandardPaths' test mode, so no test touches a real settings file or book. Each call starts
// a new home; the previous one is removed.
void UsePrivateHome();
QString PrivateHome();
// Where the program keeps its books and its settings file in the private home.
QString ProgramDataFolder();
QString ProgramSettingsFile();
