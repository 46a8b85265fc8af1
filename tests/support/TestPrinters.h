#pragma once
// The printers a test sees, whatever the machine has installed. Header only: the store tests,
// which do not link the platform library, never include it.

#include "KSW_Printers.h"

// While it lives, the program sees exactly these printers; afterwards it sees none.
class TFixedPrinters {
public:
  explicit TFixedPrinters(const QStringList &names = {}, const QString &defaultName = {})
  {
    SetPrinterListHandler([names, defaultName] { return TPrinterList{names, defaultName}; });
  }
  ~TFixedPrinters() { SetPrinterListHandler([] { return TPrinterList{}; }); }
  TFixedPrinters(const TFixedPrinters &) = delete;
  TFixedPrinters &operator=(const TFixedPrinters &) = delete;
};
