/*
 * Opens files, folders and addresses through the handler set by SetShellHandler when there is one,
 * else through QDesktopServices.
 */
#include "KSW_Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
TShellHandler shellHandler;

QUrl ToUrl(const QString &fileOrUrl)
{
  // Only text with a scheme separator or a mailto: prefix is read as a URL; anything else becomes
  // a local file URL.
  return fileOrUrl.contains(QStringLiteral("://")) || fileOrUrl.startsWith(QStringLiteral("mailto:"))
           ? QUrl(fileOrUrl)
           : QUrl::fromLocalFile(fileOrUrl);
}
}  // namespace

void SetShellHandler(TShellHandler handler)
{
  shellHandler = std::move(handler);
}

bool ShellOpen(const QString &fileOrUrl)
{
  if (shellHandler)
    return shellHandler(TShellVerb::Open, fileOrUrl);
  return QDesktopServices::openUrl(ToUrl(fileOrUrl));
}

bool ShellExplore(const QString &folder)
{
  if (shellHandler)
    return shellHandler(TShellVerb::Explore, folder);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
