#include "Unit_CommandGuard.h"

#include "Unit_DatabaseError.h"
#include "Unit_Func_Msg.h"

#include <QtGlobal>

void ShowGeneralError(const std::exception &e)
{
  if (const auto *db = dynamic_cast<const DatabaseError *>(&e)) {
    qWarning("Database error %d: %s\nStatement: %s", db->Code(), qUtf8Printable(db->Message()),
             qUtf8Printable(db->Statement()));
    const QString sentence = db->Sentence();
    ShowError(sentence, db->Message() == sentence ? QString() : QStringLiteral("Meldung von SQLite: ") + db->Message());
    return;
  }
  qWarning("Command failed: %s", e.what());
  ShowError(QStringLiteral("Der Befehl konnte nicht ausgeführt werden."),
            QStringLiteral("Meldung: ") + QString::fromUtf8(e.what()));
}

void ShowUnknownError()
{
  qWarning("Command failed with an unknown error");
  ShowError(QStringLiteral("Der Befehl konnte nicht ausgeführt werden."));
}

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
