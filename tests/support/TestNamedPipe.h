#pragma once
// A named pipe in the place of a file the program reads. Opening a pipe to read waits until someone
// opens it to write, so a program that opens it would wait for good. This pipe answers every waiting
// reader with Text and counts it: a fault shows as a count above 0 instead of a test that never ends.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TTestNamedPipe {
public:
  TTestNamedPipe(const QString &path, const QByteArray &text) : FPath(QFile::encodeName(path)), FText(text)
  {
    FCreated = ::mkfifo(FPath.constData(), 0600) == 0;
    FWriter = std::thread([this] {
      while (!FStop) {
        const int fd = ::open(FPath.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          ++FAnswered;
          [[maybe_unused]] const ssize_t n = ::write(fd, FText.constData(), size_t(FText.size()));
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
  }
  ~TTestNamedPipe()
  {
    FStop = true;
    FWriter.join();
  }
  bool Created() const { return FCreated; }
  // How often a reader opened the pipe.
  int Answered() const { return FAnswered; }

private:
  QByteArray FPath;
  QByteArray FText;
  bool FCreated = false;
  std::atomic<bool> FStop{false};
  std::atomic<int> FAnswered{0};
  std::thread FWriter;
};
