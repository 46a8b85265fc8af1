#include "Unit_SaveFile.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

bool CommitWhole(QSaveFile &file, QString *error)
{
  QString reason;
  // QSaveFile::commit() in Qt 6.4 renames the file even when flushing its last buffered bytes
  // fails (a small file on a full disk is then empty or cut); so flush and sync here and check.
  if (file.error() != QFileDevice::NoError)
    reason = file.errorString();
  else if (!file.flush())
    reason = file.errorString();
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
      *error = file.errorString();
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
      *error = file.errorString();
    file.cancelWriting();
    file.commit();
    return false;
  }
  return CommitWhole(file, error);
}
