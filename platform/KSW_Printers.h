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

QStringList PrinterNames();
bool HasPrinter();
// Index of the system's default printer in PrinterNames(), or -1.
int DefaultPrinterIndex();
