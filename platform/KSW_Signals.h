#pragma once
// SIGTERM and SIGINT reach the program as a call on the GUI thread, so it can close the normal way.

#include <functional>

void InstallTerminationHandler(std::function<void()> handler);
