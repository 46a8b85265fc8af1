#include "Unit_SaveFile.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace {
// Qt often keeps a failed write's code without its reason ("Unknown error").
QString Reason(const QFileDevice &file)
{
  const QString qt = file.errorString();
  return qt.isEmpty() || qt == QLatin1String("Unknown error") ? QStringLiteral("Nicht alle Daten konnten geschrieben werden.")
                                                               : qt;
}
}  // namespace

bool CommitWhole(QSaveFile &file, QString *error)
{
  QString reason;
  // QSaveFile::commit() in Qt 6.4 renames the file even when flushing its last buffered bytes
  // fails (a small file on a full disk is then empty or cut); so flush and sync here and check.
  if (file.error() != QFileDevice::NoError || !file.flush())
    reason = Reason(file);
#ifdef Q_OS_UNIX
  else if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
    reason = QString::fromLocal8Bit(std::strerror(errno));
#endif
  if (!reason.isEmpty()) {
    file.cancelWriting();
    file.commit();
    if (error)
      *error = reason;
    return false;
  }
  if (!file.commit()) {
    if (error)
      *error = Reason(file);
    return false;
  }
  return true;
}

bool WriteWholeFile(const QString &fileName, const QByteArray &data, QString *error)
{
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error)
      *error = file.errorString();
    return false;
  }
  if (file.write(data) != data.size()) {
    if (error)
      *error = Reason(file);
    file.cancelWriting();
    file.commit();
    return false;
  }
  return CommitWhole(file, error);
}
