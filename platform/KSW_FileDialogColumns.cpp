/*
 * Wraps the file dialog's model in a pass-through proxy that rewrites only the size and date texts
 * in German form. Install puts that proxy in and widens the date column to fit.
 */
#include "KSW_FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace {
// In QFileSystemModel's columns, 1 holds the size and 3 the last change date.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;
}  // namespace

QVariant TGermanFileColumns::data(const QModelIndex &index, int role) const
{
  const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
  // Every other role and column, and any source that is not a file model, passes through
  // unchanged.
  if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
    return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  static const QLocale german(QLocale::German, QLocale::Germany);
  if (index.column() == DateColumn)
    return german.toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy HH:mm"));
  if (files->isDir(source))
    return QString();
  const qint64 bytes = files->size(source);
  // Below 1024 bytes the count is exact, e.g. "512 Bytes"; from 1024 up it is shown with one
  // decimal in German notation.
  return bytes < 1024 ? QStringLiteral("%1 Bytes").arg(bytes) : german.formattedDataSize(bytes, 1);
}

void TGermanFileColumns::Install(QFileDialog &dialog)
{
  dialog.setProxyModel(new TGermanFileColumns(&dialog));
  // A new model gives the detail view's columns their default width, narrower than "14.12.2026 08:57".
  auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
  if (!tree)
    return;
  QHeaderView *header = tree->header();
  const QFontMetrics fm(tree->font());
  const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
  const int date = fm.horizontalAdvance(QStringLiteral("00.00.0000 00:00")) + margin + fm.averageCharWidth() * 2;
  // The column only ever grows: the largest of the computed width, Qt's hint and its current size
  // wins.
  if (header->count() > DateColumn)
    header->resizeSection(DateColumn, std::max({date, header->sectionSizeHint(DateColumn), header->sectionSize(DateColumn)}));
}
