#pragma once
// One copy of the program per user: a lock file in the runtime folder, released when the process ends.

#include <QLockFile>
#include <memory>

class TSingleInstance {
public:
  explicit TSingleInstance(const QString &name);
  // False when another running copy holds the lock. A lock left by a crashed run is taken over.
  bool TryLock();

private:
  std::unique_ptr<QLockFile> FLock;
};
