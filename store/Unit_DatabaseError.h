#pragma once
// The one error type of the asset-book access, and the German sentence the user reads about it.

#include <QString>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
  // message: SQLite's own text; code: SQLite's result code, 0 when there is none.
  DatabaseError(const QString &message, const QString &statement = QString(), int code = 0);
  QString Message() const { return FMessage; }
  QString Statement() const { return FStatement; }
  int Code() const { return FCode; }

  // What failed, in German: the sentence a routine gave, or one built from the statement and the code.
  QString Sentence() const;
  DatabaseError &SetSentence(const QString &sentence);

private:
  QString FMessage;
  QString FStatement;
  int FCode = 0;
  QString FSentence;
};

// A German sentence for a failed statement: what was being done and, where the code tells, why it failed.
QString DatabaseErrorSentence(const QString &statement, int code, const QString &message);
// Why a statement failed, as far as SQLite's code tells (locked, read-only, disk full, ...); else empty.
QString DatabaseErrorReason(int code, const QString &message);
