#pragma once
// The program's whole run: the application object, the single start, the main window and its event loop.

#include <functional>

class QWidget;

// Where a caller other than main() (the start-up benchmark) joins the run.
struct TProgramHooks {
  std::function<void()> Prepared;          // the program's dialogs are installed, nothing is built yet
  std::function<void(QWidget &)> Shown;    // the main window has just been shown
};

// Runs Tallivo as main() does and returns its exit code.
int RunTallivo(int argc, char **argv, const TProgramHooks &hooks = {});
