#pragma once
// The error of a command that fails outside the asset book (a picture that cannot be read, a file
// that cannot be written): its German sentence is the message the user reads; its cause (the
// system's text, the full path) stands below it and goes to the log.

#include <QString>
#include <stdexcept>

class UserError : public std::runtime_error {
public:
  explicit UserError(const QString &sentence, const QString &cause = QString());
  QString Sentence() const { return FSentence; }
  QString Cause() const { return FCause; }

private:
  QString FSentence;
  QString FCause;
};
