#pragma once
// What the command line asks of the program, without any window: at most one asset book to open.
// Qt's own arguments (-platform, -style, ...) are taken by QApplication before.

#include <QString>
#include <QStringList>

struct TCommandLine {
  // The book to open, absolute and clean; empty when none was given.
  QString BookPath;
  // One German line for standard error per argument that is passed over.
  QStringList Warnings;
};

// arguments without the program's name; relative paths count from currentDir. A single argument that
// is no option names the book (a file: URL from a file manager too); anything else is passed over.
TCommandLine ParseCommandLine(const QStringList &arguments, const QString &currentDir);

// "Die Datei „…“ wurde nicht gefunden."
QString BookNotFoundText(const QString &path);
