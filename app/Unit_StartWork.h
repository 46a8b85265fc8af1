#pragma once
// What the first window needs from the font system, and its start picture, prepared in two threads
// from the moment the application object exists, while the window builds and opens the book.

#include <QImage>
#include <QString>
#include <future>

class TStartWork {
public:
  // Starts the threads; the application object must exist.
  TStartWork();
  // Waits for the threads, which work with the application's font database.
  ~TStartWork();
  TStartWork(const TStartWork &) = delete;
  TStartWork &operator=(const TStartWork &) = delete;

  std::shared_future<QImage> Picture() const { return FPicture; }

  // The work of this run while one exists; a window made without it starts its own.
  static TStartWork *Running();

private:
  std::shared_future<QImage> FPicture;
  std::future<void> FThread;
  std::future<void> FFonts;
};

// The family of the main menu's font.
QString MenuFamily();
