/*
 * Builds the German text of a database failure from two parts. WhatFailed names the action from
 * the statement's first word, and DatabaseErrorReason adds a cause from SQLite's primary result
 * code. DatabaseError holds SQLite's message, the statement and the code. Sentence prefers a
 * sentence set by SetSentence and otherwise joins the two parts.
 */
#include "Unit_DatabaseError.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace {
QString WhatFailed(const QString &statement)
{
  // Compiled once; captures the leading letters after any whitespace, so "  insert into ..."
  // yields INSERT.
  static const QRegularExpression firstWord(QStringLiteral("^\\s*([A-Za-z]+)"));
  const QString verb = firstWord.match(statement).captured(1).toUpper();
  // An empty statement means opening failed: Connect builds its error with an empty statement.
  if (statement.trimmed().isEmpty())
    return QStringLiteral("Das Vermögensbuch konnte nicht geöffnet werden.");
  if (verb == QLatin1String("SELECT") || verb == QLatin1String("WITH") || verb == QLatin1String("PRAGMA"))
    return QStringLiteral("Das Vermögensbuch konnte nicht gelesen werden.");
  if (verb == QLatin1String("INSERT") || verb == QLatin1String("UPDATE") || verb == QLatin1String("DELETE")
      || verb == QLatin1String("REPLACE") || verb == QLatin1String("BEGIN") || verb == QLatin1String("COMMIT"))
    return QStringLiteral("Die Änderung konnte nicht im Vermögensbuch gespeichert werden.");
  if (verb == QLatin1String("CREATE") || verb == QLatin1String("ALTER"))
    return QStringLiteral("Das Vermögensbuch konnte nicht eingerichtet werden.");
  // Any other verb, such as DROP, gets this general sentence.
  return QStringLiteral("Beim Zugriff auf das Vermögensbuch ist ein Fehler aufgetreten.");
}

}  // namespace

QString DatabaseErrorReason(int code, const QString &message)
{
  // Extended result codes keep the primary code in the low byte, so SQLITE_IOERR_READ (266) & 0xff
  // gives SQLITE_IOERR (10).
  switch (code & 0xff) {
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
    return QStringLiteral("Die Datei ist gerade gesperrt, weil ein anderes Programm sie benutzt. "
                          "Bitte versuchen Sie es in einem Moment noch einmal.");
  case SQLITE_READONLY:
    return QStringLiteral("Die Datei ist schreibgeschützt.");
  case SQLITE_IOERR:
    return QStringLiteral("Die Datei konnte nicht gelesen oder geschrieben werden.");
  case SQLITE_CORRUPT:
  case SQLITE_NOTADB:
    return QStringLiteral("Die Datei ist beschädigt oder kein Vermögensbuch.");
  case SQLITE_FULL:
    return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
  case SQLITE_CANTOPEN:
    return QStringLiteral("Die Datei lässt sich nicht öffnen.");
  case SQLITE_NOMEM:
    return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
  case SQLITE_CONSTRAINT:
    // Only a UNIQUE violation gets a reason; any other constraint gives an empty reason, so only
    // the action sentence shows.
    if (message.contains(QLatin1String("UNIQUE")))
      return QStringLiteral("Ein Eintrag mit derselben Kennung ist bereits vorhanden.");
    return QString();
  default:
    return QString();
  }
}

DatabaseError::DatabaseError(const QString &message, const QString &statement, int code)
  : std::runtime_error(message.toStdString()), FMessage(message), FStatement(statement), FCode(code)
{
}

QString DatabaseError::Sentence() const
{
  // Built anew on each call from the stored statement, code and message.
  return FSentence.isEmpty() ? DatabaseErrorSentence(FStatement, FCode, FMessage) : FSentence;
}

DatabaseError &DatabaseError::SetSentence(const QString &sentence)
{
  FSentence = sentence;
  return *this;
}

QString DatabaseErrorSentence(const QString &statement, int code, const QString &message)
{
  const QString why = DatabaseErrorReason(code, message);
  // An INSERT failing with SQLITE_FULL, for instance, reads as the "nicht gespeichert" sentence
  // followed by "Auf dem Datenträger ist kein Platz mehr frei."
  return why.isEmpty() ? WhatFailed(statement) : WhatFailed(statement) + QLatin1Char(' ') + why;
}
