/*
 * Turns whatever a command throws into a log line and an error dialog. RunCommand catches, then
 * passes a std::exception to ShowGeneralError and anything else to ShowUnknownError. Each path
 * logs first, then calls ShowError. ShowFailure differs from ShowGeneralError only in its dialog:
 * the caller's headline, with the error's own sentence as the detail.
 */
#include "Unit_CommandGuard.h"

#include "Unit_DatabaseError.h"
#include "Unit_Func_Msg.h"
#include "Unit_UserError.h"

#include <QtGlobal>

namespace {
const QString failedHeadline = QStringLiteral("Der Befehl konnte nicht ausgeführt werden.");

// Writes what the maintainer needs to find the fault: SQLite's code and statement, the cause
// behind a German sentence, or the plain text.
void LogError(const std::exception &e)
{
  // dynamic_cast picks the richest form the error offers: code and statement for a database error,
  // sentence and cause for a UserError, else what().
  if (const auto *db = dynamic_cast<const DatabaseError *>(&e)) {
    qWarning("Database error %d: %s\nStatement: %s", db->Code(), qUtf8Printable(db->Message()),
             qUtf8Printable(db->Statement()));
  } else if (const auto *user = dynamic_cast<const UserError *>(&e)) {
    if (user->Cause().isEmpty())
      qWarning("Command failed: %s", qUtf8Printable(user->Sentence()));
    else
      qWarning("Command failed: %s\nCause: %s", qUtf8Printable(user->Sentence()), qUtf8Printable(user->Cause()));
  } else {
    qWarning("Command failed: %s", e.what());
  }
}

QString SqliteDetail(const DatabaseError &db)
{
  // NotOpenError's message and sentence are the same text, so no "Meldung von SQLite" line repeats
  // the headline.
  return db.Message() == db.Sentence() ? QString() : QStringLiteral("Meldung von SQLite: ") + db.Message();
}
}  // namespace

void ShowGeneralError(const std::exception &e)
{
  LogError(e);
  if (const auto *db = dynamic_cast<const DatabaseError *>(&e))
    ShowError(db->Sentence(), SqliteDetail(*db));
  else if (const auto *user = dynamic_cast<const UserError *>(&e))
    ShowError(user->Sentence(), user->Cause());
  else
    ShowError(failedHeadline, QStringLiteral("Meldung: ") + QString::fromUtf8(e.what()));
}

void ShowFailure(const QString &headline, const std::exception &e)
{
  LogError(e);
  if (const auto *db = dynamic_cast<const DatabaseError *>(&e))
    ShowError(headline, db->Sentence());
  else if (const auto *user = dynamic_cast<const UserError *>(&e))
    ShowError(headline, user->Sentence());
  else
    ShowError(headline, QStringLiteral("Meldung: ") + QString::fromUtf8(e.what()));
}

void ShowUnknownError()
{
  qWarning("Command failed with an unknown error");
  ShowError(failedHeadline);
}

// The catch-all also covers throws that are not std::exception, so nothing leaves RunCommand;
// false means the command stopped early.
bool RunCommand(const std::function<void()> &command)
{
  try {
    command();
    return true;
  } catch (const std::exception &e) {
    ShowGeneralError(e);
  } catch (...) {
    ShowUnknownError();
  }
  return false;
}
