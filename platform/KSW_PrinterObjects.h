#pragma once
// The program's printer objects: one QPrinter per system printer, made on first use and kept for
// the run, so that what the user sets in a printer's own settings dialog stays with that printer
// and applies to every following print command. A printer is always named, never counted: a
// position in the system's list changes when printers come and go.

#include <QString>

class QPrinter;

// The printer object of a printer name; nullptr for an empty name, and when the object is not made
// yet and the print system does not answer in time.
QPrinter *PrinterObject(const QString &name);
// The name a printer object was made for (a printer the system does not know keeps no name of its
// own); empty for other printers.
QString PrinterObjectName(const QPrinter *printer);
// Asks the print system whether the printer of that name is there now. Empty when it is; else the
// reason for the user ("Es ist kein Drucker gewählt.", or "Der Drucker ... ist nicht mehr
// verfügbar.", followed by the print system's silence when it did not answer).
QString PrinterMissingReason(const QString &name);
// The printer object for a print job, after PrinterMissingReason; nullptr with the reason in error.
QPrinter *PrinterForJob(const QString &name, QString *error);
