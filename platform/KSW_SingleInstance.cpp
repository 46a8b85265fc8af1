#include "KSW_SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

TSingleInstance::TSingleInstance(const QString &name)
{
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QDir::tempPath();
  FLock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name + QStringLiteral(".lock"));
  // Stale locks are recognised by their process id, never by age.
  FLock->setStaleLockTime(0);
}

bool TSingleInstance::TryLock()
{
  return FLock->tryLock(0);
}
