#include "KSW_FileDialogColumns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;
}  // namespace

QVariant TGermanFileColumns::data(const QModelIndex &index, int role) const
{
  const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
  if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
    return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  static const QLocale german(QLocale::German, QLocale::Germany);
  if (index.column() == DateColumn)
    return german.toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy HH:mm"));
  if (files->isDir(source))
    return QString();
  const qint64 bytes = files->size(source);
  return bytes < 1024 ? QStringLiteral("%1 Bytes").arg(bytes) : german.formattedDataSize(bytes, 1);
}
