#pragma once
// The one blank rule for stored texts: blanks and control characters (everything up to U+0020)
// count as nothing, so a parent field of blanks, tabs or NULL marks a main category everywhere.

#include <QString>

// Removes leading and trailing blanks and control characters.
QString TrimBlanks(const QString &text);
// True for the empty text, NULL and blanks only.
bool IsBlank(const QString &text);
