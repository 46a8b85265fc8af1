#pragma once
// The system's printers as the program sees them: a list and the index of the default one, read
// through one replaceable handler, so tests do not depend on the machine's printers.

#include <QString>
#include <QStringList>
#include <functional>

struct TPrinterList {
  QStringList Names;   // in the system's order
  QString DefaultName; // empty when the system names none
};
using TPrinterListHandler = std::function<TPrinterList()>;

// An empty handler restores the system's printer list (CUPS through Qt).
void SetPrinterListHandler(TPrinterListHandler handler);

// The system's printers, asked once (each call asks the print system again).
TPrinterList Printers();
QStringList PrinterNames();
bool HasPrinter();
// Index of the default printer in the list's names, or -1 without printers; the first printer when
// the system names no default or one that is not in the list.
int DefaultPrinterIndex(const TPrinterList &list);
