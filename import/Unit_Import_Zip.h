#pragma once
// A small, careful ZIP reader for the archives banks deliver statements in: stored and deflated
// entries only, no ZIP64, no encryption, and caps on the number of entries and on the unpacked sizes,
// so a crafted archive cannot fill the memory.

#include <QByteArray>
#include <QString>
#include <functional>

struct TZipGrenzen {
  int EintraegeMax = 1000;
  qint64 EintragMax = 64LL * 1024 * 1024;
  qint64 GesamtMax = 200LL * 1024 * 1024;
};

// Calls jeEintrag with the name and unpacked content of every file entry in the archive's order
// (folders left out); jeEintrag returns false to stop. The result is a German sentence when the
// archive (or an entry) cannot be read, else empty. Entries handed out before the fault stay read.
QString LeseZipArchiv(const QString &pfad,
                      const std::function<bool(const QString &name, const QByteArray &inhalt)> &jeEintrag,
                      const TZipGrenzen &grenzen = {});
