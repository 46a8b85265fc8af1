#include "KSW_SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString InstanceRuntimeFolder()
{
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QDir::tempPath() : folder;
}

TSingleInstance::TSingleInstance(const QString &name) : TSingleInstance(InstanceRuntimeFolder(), name) {}

TSingleInstance::TSingleInstance(const QString &folder, const QString &name)
  : FPath(folder + QLatin1Char('/') + name + QStringLiteral(".lock"))
{
  FLock = std::make_unique<QLockFile>(FPath);
  // Stale locks are recognised by their process id, never by age.
  FLock->setStaleLockTime(0);
}

TInstanceLock TSingleInstance::TryLock()
{
  FErrorText.clear();
  // Reading a named pipe in the lock's place would wait for a writer, and hold the start with it.
  if (const QFileInfo info(FPath); info.exists() && !info.isFile() && !info.isDir()) {
    FErrorText = QStringLiteral("Die Sperrdatei \"%1\" ist keine gewöhnliche Datei.").arg(QDir::toNativeSeparators(FPath));
    return TInstanceLock::Failed;
  }
  if (FLock->tryLock(0))
    return TInstanceLock::Locked;
  const QString path = QDir::toNativeSeparators(FPath);
  switch (FLock->error()) {
  case QLockFile::LockFailedError: {
    // QLockFile has already taken over a lock whose process is gone; a lock it cannot read (a
    // folder of that name, an empty or foreign file) belongs to no running copy.
    qint64 pid = 0;
    QString host, app;
    if (FLock->getLockInfo(&pid, &host, &app))
      return TInstanceLock::Running;
    const QFileInfo info(FPath);
    FErrorText = info.isDir() ? QStringLiteral("An der Stelle der Sperrdatei \"%1\" liegt ein Ordner.").arg(path)
                              : QStringLiteral("Die Sperrdatei \"%1\" ist unlesbar.").arg(path);
    break;
  }
  case QLockFile::PermissionError:
    FErrorText = QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden, weil der Ordner nicht beschreibbar ist.")
                   .arg(path);
    break;
  case QLockFile::NoError:
  case QLockFile::UnknownError:
    FErrorText = QStringLiteral("Die Sperrdatei \"%1\" kann nicht angelegt werden.").arg(path);
    break;
  }
  return TInstanceLock::Failed;
}
