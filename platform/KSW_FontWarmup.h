#pragma once
// The first text a program shows loads the system's font configuration first, the largest part of
// showing the main window. That needs no window system, so the program starts it in another thread
// at its first moment, and it runs while Qt sets itself up and the window builds.

class TFontConfigWarmup {
public:
  // Starts loading (once per program).
  TFontConfigWarmup();
  // Waits for it: nothing of it runs on after the program.
  ~TFontConfigWarmup();
  TFontConfigWarmup(const TFontConfigWarmup &) = delete;
  TFontConfigWarmup &operator=(const TFontConfigWarmup &) = delete;
};

// Waits until the configuration is loaded; returns at once when no warm-up was started. Called
// before a thread's first text, so two threads do not both load it.
void WaitForFontConfig();
