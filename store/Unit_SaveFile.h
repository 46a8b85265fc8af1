#pragma once
// Whole files or none: every file the program writes (PDF, CSV, copies) goes to a temporary file
// beside its name and replaces it only after every byte is written and on the disk. A full disk
// leaves the old file as it was and nothing half-written.

#include <QByteArray>
#include <QString>

class QSaveFile;

// Finishes a QSaveFile: flushes and syncs it, checks each step and only then puts it in place;
// discards it on any failure. False with the system's reason in error.
bool CommitWhole(QSaveFile &file, QString *error = nullptr);
// Writes data as the whole new content of fileName.
bool WriteWholeFile(const QString &fileName, const QByteArray &data, QString *error = nullptr);
