#pragma once
// Long work that must not freeze the window (reading large files): it runs on a thread of its own
// while a progress dialog with "Abbrechen" shows on the GUI thread. The work gets a report function
// and a stop flag it looks at often; it must not touch widgets or the book's connection.

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

using TProgressReport = std::function<void(qint64 done, qint64 total)>;
using TBackgroundWork = std::function<void(const TProgressReport &report, const std::atomic<bool> &stop)>;

// Runs work to its end; true when it ran to the end, false when the person cancelled or the program
// is closing (the work was told to stop and has returned). What the work throws is thrown again here.
bool RunWithProgress(QWidget *parent, const QString &title, const QString &label, const TBackgroundWork &work);
