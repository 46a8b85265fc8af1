/*
 * Turns the program's arguments into at most one absolute book path plus German warnings. No
 * argument gives nothing, and two or more are each passed over. A lone option or a non-local file:
 * URL is passed over too.
 */
#include "Unit_CommandLine.h"

#include <QDir>
#include <QUrl>

namespace {
QString PassedOver(const QString &argument)
{
  return QStringLiteral("tallivo: unbekanntes Argument „%1“ wird übergangen.").arg(argument);
}
}  // namespace

TCommandLine ParseCommandLine(const QStringList &arguments, const QString &currentDir)
{
  TCommandLine result;
  if (arguments.size() != 1) {
    for (const QString &argument : arguments)
      result.Warnings << PassedOver(argument);
    return result;
  }
  QString path = arguments.first();
  if (path.startsWith(QLatin1String("file:"))) {
    const QUrl url(path);
    path = url.isLocalFile() ? url.toLocalFile() : QString();
  }
  if (path.isEmpty() || path.startsWith(QLatin1Char('-'))) {
    result.Warnings << PassedOver(arguments.first());
    return result;
  }
  // From /home/a, ../b/Buch.db becomes /home/b/Buch.db.
  result.BookPath = QDir::cleanPath(QDir(currentDir).absoluteFilePath(path));
  return result;
}

QString BookNotFoundText(const QString &path)
{
  return QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(QDir::toNativeSeparators(path));
}
