#pragma once
// Everything a person answers goes through these seams: the message box, file and folder dialogs,
// the input box, help and "today". The program installs the real dialogs; tests install answers.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Dialog kinds of ShowMsg; mtPlain is a box without icon.
enum TMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtPlain = 4 };
// Sound kinds; any other value plays nothing.
enum TMsgSound { msInformation = 0, msQuestion = 1, msWarning = 2, msError = 3, msNone = -1 };
enum TMsgButton { mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8 };
using TMsgButtons = int;

struct TMsgRequest {
  QString Text;
  TMsgDlgType DlgType = mtInformation;
  int Sound = msNone;
  TMsgButtons Buttons = mbOK;
  int HelpContext = 0;
  QString Detail;  // shown below the text in smaller words, e.g. SQLite's own message
};

using TMsgHandler = std::function<TMsgButton(const TMsgRequest &)>;
void SetMsgHandler(TMsgHandler handler);
TMsgButton ShowMsg(const QString &text, TMsgDlgType dlgType, int sound, TMsgButtons buttons, int helpContext = 0);

// The three common combinations of the program.
void ShowError(const QString &text);
// An error message with a detail line under the text.
void ShowError(const QString &text, const QString &detail);
void ShowInfo(const QString &text);
bool AskYesNo(const QString &text);

struct TFileDialogRequest {
  enum Kind { Open, Save, Folder } DialogKind = Open;
  QString Title;
  QString Filter;      // "Vermögensbuch|*.kxb" form
  int FilterIndex = 0;  // the entry of Filter shown first, counted from 0
  QString InitialDir;
  QString FileName;
};
// Returns the chosen path, or the empty text when the user cancels.
using TFileDialogHandler = std::function<QString(const TFileDialogRequest &)>;
void SetFileDialogHandler(TFileDialogHandler handler);
QString AskFileName(const TFileDialogRequest &request);
// The open dialog for several existing files at once; an empty list when the user cancels.
using TFilesDialogHandler = std::function<QStringList(const TFileDialogRequest &)>;
void SetFilesDialogHandler(TFilesDialogHandler handler);
QStringList AskFileNames(const TFileDialogRequest &request);

struct TInputRequest {
  QString Caption;
  QString Prompt;
  QString Default;
};
// Returns false when the user cancels.
using TInputHandler = std::function<bool(const TInputRequest &, QString &value)>;
void SetInputHandler(TInputHandler handler);
bool InputQuery(const QString &caption, const QString &prompt, QString &value);

using THelpHandler = std::function<void(int context)>;
void SetHelpHandler(THelpHandler handler);
void ShowHelp(int context);

// The clock the program reads "today" from; tests set it.
using TClock = std::function<QDateTime()>;
void SetClock(TClock clock);
QDateTime Now();
QDate Today();
