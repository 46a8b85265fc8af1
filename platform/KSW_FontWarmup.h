#pragma once
// The first text a program shows loads the system's font configuration first, the largest part of
// showing the main window. That needs no window system, so it starts in another thread as the
// program starts and runs while Qt sets itself up and the window builds.

// Starts loading in another thread (once; later calls do nothing).
void StartFontConfigWarmup();
// Waits until the configuration is loaded; returns at once when no warm-up was started. Called
// before a thread's first text, so two threads do not both load it, and before the program ends.
void WaitForFontConfig();
