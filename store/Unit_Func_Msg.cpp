/*
 * Routes every dialog, help request and clock read through replaceable handlers held in file-local
 * std::function objects, each empty until its Set function installs one. Without a handler,
 * messages go to stderr and answer with their first offered button, file and input requests answer
 * as cancelled, help does nothing and Now reads the system clock.
 */
#include "Unit_Func_Msg.h"

#include <QTextStream>

namespace {
TMsgHandler msgHandler;
TFileDialogHandler fileDialogHandler;
TFilesDialogHandler filesDialogHandler;
TInputHandler inputHandler;
THelpHandler helpHandler;
TClock programClock;

TMsgButton FirstButton(TMsgButtons buttons)
{
  // Checks in the order OK, Yes, No, Cancel, so mbYes | mbNo gives mbYes and AskYesNo answers true
  // without a handler; no buttons at all gives mbOK.
  for (TMsgButton b : {mbOK, mbYes, mbNo, mbCancel})
    if (buttons & b)
      return b;
  return mbOK;
}

TMsgButton ShowRequest(const TMsgRequest &request)
{
  if (msgHandler)
    return msgHandler(request);
  // Without a screen the message still reaches the person who started the program.
  QTextStream err(stderr);
  err << request.Text << Qt::endl;
  if (!request.Detail.isEmpty())
    err << request.Detail << Qt::endl;
  return FirstButton(request.Buttons);
}
}  // namespace

void SetMsgHandler(TMsgHandler handler)
{
  msgHandler = std::move(handler);
}

TMsgButton ShowMsg(const QString &text, TMsgDlgType dlgType, int sound, TMsgButtons buttons, int helpContext)
{
  return ShowRequest(TMsgRequest{text, dlgType, sound, buttons, helpContext, QString()});
}

void ShowError(const QString &text)
{
  ShowMsg(text, mtError, msError, mbOK);
}

void ShowError(const QString &text, const QString &detail)
{
  ShowRequest(TMsgRequest{text, mtError, msError, mbOK, 0, detail});
}

void ShowInfo(const QString &text)
{
  ShowMsg(text, mtInformation, msInformation, mbOK);
}

bool AskYesNo(const QString &text)
{
  return ShowMsg(text, mtConfirmation, msQuestion, mbYes | mbNo) == mbYes;
}

void SetFileDialogHandler(TFileDialogHandler handler)
{
  fileDialogHandler = std::move(handler);
}

QString AskFileName(const TFileDialogRequest &request)
{
  return fileDialogHandler ? fileDialogHandler(request) : QString();
}

void SetFilesDialogHandler(TFilesDialogHandler handler)
{
  filesDialogHandler = std::move(handler);
}

QStringList AskFileNames(const TFileDialogRequest &request)
{
  return filesDialogHandler ? filesDialogHandler(request) : QStringList();
}

void SetInputHandler(TInputHandler handler)
{
  inputHandler = std::move(handler);
}

bool InputQuery(const QString &caption, const QString &prompt, QString &value)
{
  if (!inputHandler)
    return false;
  // value serves as the default shown and receives the answer; without a handler it stays as it
  // was.
  return inputHandler(TInputRequest{caption, prompt, value}, value);
}

void SetHelpHandler(THelpHandler handler)
{
  helpHandler = std::move(handler);
}

void ShowHelp(int context)
{
  if (helpHandler)
    helpHandler(context);
}

void SetClock(TClock c)
{
  programClock = std::move(c);
}

QDateTime Now()
{
  // An installed clock replaces the system time for Today too.
  return programClock ? programClock() : QDateTime::currentDateTime();
}

QDate Today()
{
  return Now().date();
}
