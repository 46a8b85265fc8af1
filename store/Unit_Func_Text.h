#pragma once
// Text rules shared by every view. The one blank rule for stored texts: blanks and control
// characters (everything up to U+0020) count as nothing, so a parent field of blanks, tabs or NULL
// marks a main category everywhere. And statements written as lines, with texts bound so that an
// empty text stays empty.

#include <QString>
#include <QStringList>
#include <QVariant>

// Removes leading and trailing blanks and control characters.
QString TrimBlanks(const QString &text);
// True for the empty text, NULL and blanks only.
bool IsBlank(const QString &text);

// The lines of a statement joined by carriage return and line feed.
QString SqlLines(const QStringList &lines);
// A text bound as a value: an empty text stays an empty text and never becomes NULL.
QVariant SqlText(const QString &text);
