/*
 * Installs message-box and file-dialog handlers for as long as a TMsgRecorder or
 * TFileDialogAnswers lives, and clears them in its destructor. Both file handlers take from one
 * shared Answers queue. UsePrivateHome keeps its temporary home until the next call or the end of
 * the program.
 */
#include "TestSupport.h"

#include "Unit_Func_Folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {
// Reassigning this in UsePrivateHome destroys the previous QTemporaryDir and so removes that home.
std::unique_ptr<QTemporaryDir> home;
}

TMsgRecorder::TMsgRecorder()
{
  SetMsgHandler([this](const TMsgRequest &r) {
    Messages.append(r);
    return Answer(r);
  });
}

TMsgButton TMsgRecorder::Answer(const TMsgRequest &r)
{
  QString fragment;
  // With keys "Save" and "Save changes", the text "Save changes?" matches both, and the longer key
  // wins.
  for (auto it = TextAnswers.cbegin(); it != TextAnswers.cend(); ++it)
    if (r.Text.contains(it.key()) && it.key().size() > fragment.size())
      fragment = it.key();
  if (!fragment.isEmpty()) {
    const TMsgButton b = TextAnswers.value(fragment);
    // The test fails, but b is still returned, so the program goes on with that answer.
    if (!(r.Buttons & b))
      QTest::qFail(qPrintable(QStringLiteral("answer not offered for: ") + r.Text), __FILE__, __LINE__);
    return b;
  }
  if (!Answers.isEmpty())
    return Answers.takeFirst();
  Defaulted.append(r.Text);
  // Reached only when no fragment matches and the queue is empty; Defaulted lists these texts.
  for (TMsgButton b : {mbOK, mbYes, mbNo, mbCancel})
    if (r.Buttons & b)
      return b;
  return mbOK;
}

TMsgRecorder::~TMsgRecorder()
{
  SetMsgHandler(TMsgHandler());
}

QStringList TMsgRecorder::Texts() const
{
  QStringList texts;
  for (const TMsgRequest &r : Messages)
    texts << r.Text;
  return texts;
}

TFileDialogAnswers::TFileDialogAnswers()
{
  SetFileDialogHandler([this](const TFileDialogRequest &r) {
    Requests.append(r);
    return Answers.isEmpty() ? QString() : Answers.takeFirst();
  });
  // Several files are queued as one answer, the paths separated by a line break.
  SetFilesDialogHandler([this](const TFileDialogRequest &r) {
    Requests.append(r);
    const QString answer = Answers.isEmpty() ? QString() : Answers.takeFirst();
    // An empty answer means cancel and gives an empty list, not a list with one empty path.
    return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('\n'));
  });
}

TFileDialogAnswers::~TFileDialogAnswers()
{
  SetFileDialogHandler(TFileDialogHandler());
  SetFilesDialogHandler(TFilesDialogHandler());
}

void UsePrivateHome()
{
  home = std::make_unique<QTemporaryDir>();
  const QString h = home->path();
  qputenv("HOME", h.toUtf8());
  qputenv("XDG_CONFIG_HOME", (h + "/.config").toUtf8());
  qputenv("XDG_DATA_HOME", (h + "/.local/share").toUtf8());
  qputenv("XDG_CACHE_HOME", (h + "/.cache").toUtf8());
  const QString runtime = h + "/runtime";
  QDir().mkpath(runtime);
  // XDG_RUNTIME_DIR is expected to be accessible only by its owner (mode 0700).
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
  QStandardPaths::setTestModeEnabled(true);
}

QString PrivateHome()
{
  return home ? home->path() : QString();
}

QString ProgramDataFolder()
{
  return PersonalFolder() + QStringLiteral("Tallivo/");
}

QString ProgramSettingsFile()
{
  return AppDataFolder() + QStringLiteral("Tallivo/Tallivo.ini");
}
