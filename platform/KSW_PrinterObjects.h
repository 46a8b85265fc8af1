#pragma once
// The program's printer objects: one QPrinter per system printer, made on first use and kept for
// the run, so that what the user sets in a printer's own settings dialog stays with that printer
// and applies to every following print command.

#include <QString>

class QPrinter;

// The printer object of a printer name; nullptr for an empty name.
QPrinter *PrinterObject(const QString &name);
// The name a printer object was made for (a printer the system does not know keeps no name of its
// own); empty for other printers.
QString PrinterObjectName(const QPrinter *printer);
// The printer at this position of PrinterNames(), nullptr when the position is outside the list.
QPrinter *PrinterAt(int index);
// Name at this position of PrinterNames(), empty outside the list.
QString PrinterNameAt(int index);
