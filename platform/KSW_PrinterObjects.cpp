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

QString MissingReason(const TPrinterList &list, const QString &name)
{
  if (name.isEmpty())
    return QStringLiteral("Es ist kein Drucker gewählt.");
  if (!list.Answered)
    return PrinterGoneText(name) + QStringLiteral("\n\n") + PrintSystemSilentText();
  if (!list.Names.contains(name))
    return PrinterGoneText(name);
  return QString();
}
}  // namespace

QPrinter *PrinterObject(const QString &name)
{
  if (name.isEmpty())
    return nullptr;
  auto &printers = Store()->Printers;
  auto it = printers.find(name);
  if (it == printers.end()) {
    // Qt asks the print system without a time limit; it is asked only once it has just answered.
    if (!Printers().Answered)
      return nullptr;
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

QString PrinterMissingReason(const QString &name)
{
  return MissingReason(name.isEmpty() ? TPrinterList() : Printers(), name);
}

QPrinter *PrinterForJob(const QString &name, QString *error)
{
  QString reason = PrinterMissingReason(name);
  QPrinter *printer = reason.isEmpty() ? PrinterObject(name) : nullptr;
  if (!printer && reason.isEmpty())
    reason = PrinterGoneText(name) + QStringLiteral("\n\n") + PrintSystemSilentText();
  if (error)
    *error = reason;
  return printer;
}
