#pragma once
// Small text helpers the categories view shares: trimming as the stored data needs it, and
// statements written as lines.

#include <QString>
#include <QStringList>
#include <QVariant>

// Removes leading and trailing blanks and control characters (everything up to U+0020).
QString TrimBlanks(const QString &text);
// True for the empty text, NULL and blanks only.
bool IsBlank(const QString &text);
// The lines of a statement joined by carriage return and line feed.
QString SqlLines(const QStringList &lines);
// A text bound as a value: an empty text stays an empty text and never becomes NULL.
QVariant SqlText(const QString &text);
