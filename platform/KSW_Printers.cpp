#include "KSW_Printers.h"

#include <QPrinterInfo>

QStringList PrinterNames()
{
  return QPrinterInfo::availablePrinterNames();
}

bool HasPrinter()
{
  return !PrinterNames().isEmpty();
}

int DefaultPrinterIndex()
{
  const QStringList names = PrinterNames();
  const int index = names.indexOf(QPrinterInfo::defaultPrinterName());
  return index >= 0 ? index : (names.isEmpty() ? -1 : 0);
}
