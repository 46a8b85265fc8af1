#pragma once
// The system's printers as the program sees them: a list and the index of the default one.

#include <QStringList>

QStringList PrinterNames();
bool HasPrinter();
// Index of the system's default printer in PrinterNames(), or -1.
int DefaultPrinterIndex();
