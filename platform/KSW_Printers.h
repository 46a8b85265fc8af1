#pragma once
// The system's printers as the program sees them: a list and the default one, read through one
// replaceable handler, so tests do not depend on the machine's printers. The print system is asked
// with a time limit: a stopped scheduler must not stop the program.

#include <QString>
#include <QStringList>
#include <functional>

struct TPrinterList {
  QStringList Names;   // in the system's order
  QString DefaultName; // empty when the system names none
  bool Answered = true; // false: the print system did not answer within the time limit
};
using TPrinterListHandler = std::function<TPrinterList()>;

// An empty handler restores the system's printer list (CUPS, asked with the time limit).
void SetPrinterListHandler(TPrinterListHandler handler);
// How long the print system may take to answer one question, in milliseconds (3000). A question
// already sent when the limit is reached still gets about a second more from the CUPS library.
int PrintSystemTimeLimit();
void SetPrintSystemTimeLimit(int ms);

// The system's printers, asked once (each call asks the print system again).
TPrinterList Printers();
QStringList PrinterNames();
bool HasPrinter();
// Index of the default printer in the list's names, or -1 without printers; the first printer when
// the system names no default or one that is not in the list.
int DefaultPrinterIndex(const TPrinterList &list);
// The program's chosen printer in the list: the printer of that name while it is there; without a
// name the one at that index when it lies in the list; else empty.
QString ChosenPrinterName(const TPrinterList &list, const QString &name, int index);
// The entry the printer choice proposes: the chosen printer, else the first; -1 without printers.
int ProposedPrinterIndex(const TPrinterList &list, const QString &name, int index);

// "Das Drucksystem antwortet nicht. ..."
QString PrintSystemSilentText();
// "Der Drucker "name" ist nicht mehr verfügbar."
QString PrinterGoneText(const QString &name);
// Tells the user when the list holds no printer: the missing-printer warning, or that the print
// system does not answer. True when there are printers.
bool WarnWithoutPrinters(const TPrinterList &list);
