#include "KSW_Printers.h"

#include <QPrinterInfo>

namespace {
TPrinterList SystemPrinters()
{
  return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

TPrinterListHandler &Handler()
{
  static TPrinterListHandler handler = SystemPrinters;
  return handler;
}
}  // namespace

void SetPrinterListHandler(TPrinterListHandler handler)
{
  Handler() = handler ? std::move(handler) : TPrinterListHandler(SystemPrinters);
}

TPrinterList Printers()
{
  return Handler()();
}

QStringList PrinterNames()
{
  return Printers().Names;
}

bool HasPrinter()
{
  return !PrinterNames().isEmpty();
}

int DefaultPrinterIndex(const TPrinterList &list)
{
  const int index = list.Names.indexOf(list.DefaultName);
  return index >= 0 ? index : (list.Names.isEmpty() ? -1 : 0);
}
