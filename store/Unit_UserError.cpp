/*
 * Keeps the sentence as the runtime_error text and stores both strings for Sentence and Cause.
 */
#include "Unit_UserError.h"

UserError::UserError(const QString &sentence, const QString &cause)
  : std::runtime_error(sentence.toStdString()), FSentence(sentence), FCause(cause)
{
}
