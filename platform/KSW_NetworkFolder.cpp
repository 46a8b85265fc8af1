#include "KSW_NetworkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QThread>
#include <atomic>
#include <memory>

namespace {
bool OnNetworkMount(const QString &folder)
{
  static const QSet<QByteArray> networkTypes = {"nfs", "nfs4", "cifs", "smbfs", "smb3", "fuse.sshfs",
                                                "fuse.gvfsd-fuse", "9p", "afs", "ncpfs", "fuse.rclone"};
  // Walk up to the first existing folder; a missing folder on a mount still belongs to it.
  QString path = QDir::cleanPath(folder);
  while (!path.isEmpty() && !QFileInfo::exists(path) && path != QLatin1String("/"))
    path = QFileInfo(path).path();
  const QStorageInfo storage(path);
  return storage.isValid() && networkTypes.contains(storage.fileSystemType());
}
}  // namespace

bool IsNetworkFolder(const QString &folder)
{
  if (folder.startsWith(QLatin1String("//")) || folder.startsWith(QLatin1String("\\\\")))
    return true;
  return !folder.isEmpty() && OnNetworkMount(folder);
}

bool ConnectNetworkFolder(const QString &folder)
{
  QString path = folder;
  if (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
    path.chop(1);
  if (path.startsWith(QLatin1String("\\\\")))
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // A stat on a server that went away can block for minutes; ask from a thread and stop waiting.
  auto reachable = std::make_shared<std::atomic<int>>(-1);
  QThread *probe = QThread::create([path, reachable] { *reachable = QFileInfo(path).isDir() ? 1 : 0; });
  QObject::connect(probe, &QThread::finished, probe, &QObject::deleteLater);
  probe->start();
  for (int i = 0; i < 50 && *reachable < 0; ++i)
    QThread::msleep(100);
  return *reachable == 1;
}
