#pragma once
// Started by hand on the plain offscreen platform, a program has one screen of 800 by 800, narrower
// than the main window's minimum width, and a stored window is bounded to it. A test program that
// includes this takes the screen ctest gives it instead (tests/support/offscreen-screen.json), one of
// an ordinary desktop's size, so each function passes however it is started.

#include <QByteArray>
#include <QtGlobal>

namespace TestScreenDetail {
inline void UseDesktopSizedScreen()
{
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
    qputenv("QT_QPA_PLATFORM", TALLIVO_TEST_PLATFORM);
}
Q_CONSTRUCTOR_FUNCTION(UseDesktopSizedScreen)
}  // namespace TestScreenDetail
