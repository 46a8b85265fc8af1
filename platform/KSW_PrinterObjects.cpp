#include "KSW_PrinterObjects.h"

#include "KSW_Printers.h"

#include <QCoreApplication>
#include <QHash>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace {
// Owned by the application object, so the printers go before the print plugin is unloaded.
class TPrinterStore : public QObject {
public:
  using QObject::QObject;
  QHash<QString, std::shared_ptr<QPrinter>> Printers;
};

TPrinterStore *Store()
{
  static QPointer<TPrinterStore> store;
  if (!store)
    store = new TPrinterStore(QCoreApplication::instance());
  return store;
}
}  // namespace

QPrinter *PrinterObject(const QString &name)
{
  if (name.isEmpty())
    return nullptr;
  auto &printers = Store()->Printers;
  auto it = printers.find(name);
  if (it == printers.end()) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    auto printer = info.isNull() ? std::make_shared<QPrinter>(QPrinter::HighResolution)
                                 : std::make_shared<QPrinter>(info, QPrinter::HighResolution);
    if (info.isNull()) {
      // A name the system does not know (yet): A4 until it can be asked.
      printer->setPrinterName(name);
      printer->setPageSize(QPageSize(QPageSize::A4));
    }
    it = printers.insert(name, printer);
  }
  return it.value().get();
}

QString PrinterObjectName(const QPrinter *printer)
{
  const auto &printers = Store()->Printers;
  for (auto it = printers.cbegin(); it != printers.cend(); ++it)
    if (it.value().get() == printer)
      return it.key();
  return printer ? printer->printerName() : QString();
}

QString PrinterNameAt(int index)
{
  const QStringList names = PrinterNames();
  return index >= 0 && index < names.size() ? names.at(index) : QString();
}

QPrinter *PrinterAt(int index)
{
  return PrinterObject(PrinterNameAt(index));
}
