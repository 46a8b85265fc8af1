#pragma once
// One copy of the program per user: a lock file in the runtime folder, released when the process ends.

#include <QLockFile>
#include <QString>
#include <memory>

enum class TInstanceLock {
  Locked,      // this copy holds the lock
  Running,     // another running copy holds it
  Failed,      // the lock could not be taken for another reason; ErrorText says which
};

// The per-user runtime folder (the temporary folder when there is none); the lock and the socket of the
// running copy lie there.
QString InstanceRuntimeFolder();

class TSingleInstance {
public:
  // The lock file lies in the runtime folder (the temporary folder when there is none).
  explicit TSingleInstance(const QString &name);
  TSingleInstance(const QString &folder, const QString &name);
  // A lock left by a crashed run is taken over. Only a lock whose owner still runs gives Running.
  TInstanceLock TryLock();
  // German: what failed, when TryLock gave Failed.
  QString ErrorText() const { return FErrorText; }
  QString LockPath() const { return FPath; }

private:
  QString FPath;
  QString FErrorText;
  std::unique_ptr<QLockFile> FLock;
};
