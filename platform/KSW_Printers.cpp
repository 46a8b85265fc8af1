#include "KSW_Printers.h"

#include "KSW_CupsConnection.h"
#include "Unit_Func_Folders.h"
#include "Unit_Func_Msg.h"

#include <algorithm>

namespace {
int &TimeLimit()
{
  static int ms = 3000;
  return ms;
}

// The destinations as Qt's print support lists them (name, or name/instance), asked on a connection
// that gives up after the time limit.
TPrinterList SystemPrinters()
{
  TPrinterList list;
  TCupsConnection cups;
  if (!cups.Http()) {
    // Nothing listens: no print system, so no printers (as Qt sees it too).
    return list;
  }
  cups_dest_t *dests = nullptr;
  const int count = cupsGetDests2(cups.Http(), &dests);
  for (int i = 0; i < count; ++i) {
    QString name = QString::fromLocal8Bit(dests[i].name);
    if (dests[i].instance)
      name += QLatin1Char('/') + QString::fromLocal8Bit(dests[i].instance);
    list.Names << name;
    if (dests[i].is_default && list.DefaultName.isEmpty())
      list.DefaultName = name;
  }
  cupsFreeDests(count, dests);
  if (cups.TimedOut())
    list = TPrinterList{{}, {}, false};
  return list;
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

int PrintSystemTimeLimit()
{
  return TimeLimit();
}

void SetPrintSystemTimeLimit(int ms)
{
  TimeLimit() = ms > 0 ? ms : 3000;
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

QString ChosenPrinterName(const TPrinterList &list, const QString &name, int index)
{
  // A known name decides; a position alone only counts while no name is known.
  if (!name.isEmpty())
    return list.Names.contains(name) ? name : QString();
  return list.Names.value(index);
}

int ProposedPrinterIndex(const TPrinterList &list, const QString &name, int index)
{
  if (list.Names.isEmpty())
    return -1;
  return std::max(0, int(list.Names.indexOf(ChosenPrinterName(list, name, index))));
}

QString PrintSystemSilentText()
{
  return QStringLiteral("Das Drucksystem antwortet nicht. Bitte versuchen Sie es später noch einmal.");
}

QString PrinterGoneText(const QString &name)
{
  return QStringLiteral("Der Drucker \"%1\" ist nicht mehr verfügbar.").arg(name);
}

bool WarnWithoutPrinters(const TPrinterList &list)
{
  if (!list.Answered) {
    ShowMsg(PrintSystemSilentText(), mtInformation, msInformation, mbOK);
    return false;
  }
  if (list.Names.isEmpty()) {
    WarnNoPrinter();
    return false;
  }
  return true;
}
