#pragma once
// SIGTERM and SIGINT reach the program as a call on the GUI thread, so it can close the normal way.
// From the first signal on every dialog and popup is cancelled: those open at once, later ones as soon
// as they show. Their event loops unwind and nothing waits for an answer that no one will give.

#include <QEventLoop>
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

// Long work on the GUI thread (a page build) lets pending events through here, so windows repaint and
// a signal is seen; user input waits. While it runs, NestedEventProcessing() is above 0: a close must
// wait, since the work's objects may be on the stack. Returns false once the work should stop and unwind
// (WorkStopRequested()).
bool LetEventsThrough(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);
int NestedEventProcessing();

// Thrown by work that stopped because it was asked to; nothing failed, so nothing is shown.
struct TWorkStopped {};

// A close waits for running work: work stops at its next chance instead of running to its end. The
// window switches it off again when it closes (or stays open after all).
void RequestWorkStop(bool on);
// True while a close waits, and from a termination signal on.
bool WorkStopRequested();
