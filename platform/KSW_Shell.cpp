#include "KSW_Shell.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellOpen(const QString &fileOrUrl)
{
  const QUrl url = fileOrUrl.contains(QStringLiteral("://")) || fileOrUrl.startsWith(QStringLiteral("mailto:"))
                     ? QUrl(fileOrUrl)
                     : QUrl::fromLocalFile(fileOrUrl);
  return QDesktopServices::openUrl(url);
}

bool ShellExplore(const QString &folder)
{
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
