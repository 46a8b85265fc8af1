#pragma once
// SIGTERM and SIGINT reach the program as a call on the GUI thread, so it can close the normal way.
// From the first signal on every dialog and popup is cancelled: those open at once, later ones as soon
// as they show. Their event loops unwind and nothing waits for an answer that no one will give.

#include <functional>

// handler runs on the GUI thread after the open dialogs were cancelled. deadlineSeconds > 0: a program
// still running that long after the signal (its GUI thread stuck in a long call) ends at once, as a
// kill would end it; the book stays intact as after any interrupted write.
void InstallTerminationHandler(std::function<void()> handler, int deadlineSeconds = 0);
// Back to the system's default handling; the request state is cleared (for tests).
void RemoveTerminationHandler();
// True once a termination signal arrived on the GUI thread.
bool TerminationRequested();
// Rejects every visible dialog and closes the open popups.
void CancelOpenDialogs();
