#pragma once
// A disk that is full after a few bytes, without root: while the object lives, this process may not
// write any file beyond the given size (RLIMIT_FSIZE); a write past it fails with EFBIG, as one on a
// full disk fails with ENOSPC. The signal the limit raises is ignored meanwhile.

#include <csignal>
#include <sys/resource.h>

class TFullDisk {
public:
  explicit TFullDisk(rlim_t bytes)
  {
    getrlimit(RLIMIT_FSIZE, &FOld);
    FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOld;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFullDisk()
  {
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldSignal);
  }
  TFullDisk(const TFullDisk &) = delete;
  TFullDisk &operator=(const TFullDisk &) = delete;

private:
  rlimit FOld{};
  void (*FOldSignal)(int) = nullptr;
};
