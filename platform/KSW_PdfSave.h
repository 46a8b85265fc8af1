#pragma once
// The "save as PDF" command of every printout: asks for the file name in the documents folder, adds
// ".pdf" when the name has another extension, asks before replacing a file and reports a failure.

#include <QString>

class TPageSurface;

// Returns the file written, or an empty text when the user cancelled or writing failed.
QString SavePagesAsPdf(const TPageSurface &surface, const QString &proposedName);
