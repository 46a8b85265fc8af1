/*
 * Path helpers that split at '/', folder lookup through QStandardPaths, and the warning shown when
 * no printer exists.
 */
#include "Unit_Func_Folders.h"

#include "Unit_Func_Msg.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString IncludeTrailingPathDelimiter(const QString &path)
{
  // An empty path stays empty instead of becoming "/".
  if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QDir::separator()))
    return path;
  return path + QLatin1Char('/');
}

QString ExtractFilePath(const QString &file)
{
  // Only '/' counts as a separator: "a/b.txt" gives "a/", and "b.txt" gives an empty string.
  const int slash = file.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : file.left(slash + 1);
}

QString ExtractFileName(const QString &file)
{
  // Without a slash, lastIndexOf gives -1, and -1 + 1 is 0, so the whole string is returned.
  return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
}

QString SpecialFolder(TSpecialFolder folder)
{
  // sfAppData maps to the generic config location; any other value maps to documents.
  const QStandardPaths::StandardLocation location =
    folder == sfAppData ? QStandardPaths::GenericConfigLocation : QStandardPaths::DocumentsLocation;
  const QString path = QStandardPaths::writableLocation(location);
  // cleanPath drops a trailing slash and the delimiter is added back, so the result ends with one
  // or is empty.
  return path.isEmpty() ? QString() : IncludeTrailingPathDelimiter(QDir::cleanPath(path));
}

QString AppDataFolder()
{
  return SpecialFolder(sfAppData);
}

QString PersonalFolder()
{
  return SpecialFolder(sfPersonal);
}

void WarnNoPrinter()
{
  ShowMsg(QStringLiteral(
            "Es wurde kein Drucker gefunden! Ohne Drucker können Probleme während der Programmausführung auftreten.\n\n"
            "Bitte legen Sie in den Druckereinstellungen Ihrer Arbeitsumgebung (z.B. \"Einstellungen\" > \"Drucker\") "
            "ein Gerät als Standarddrucker fest. Sind keine Geräte vorhanden, können Sie den PDF-Drucker von CUPS "
            "(Paket \"printer-driver-cups-pdf\") installieren und das Problem beheben."),
          mtInformation, msInformation, mbOK);
}
