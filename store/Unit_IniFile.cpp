#include "Unit_IniFile.h"

#include <QFileInfo>
#include <QSettings>

namespace {
QString FullKey(const QString &section, const QString &key)
{
  return section + QLatin1Char('/') + key;
}

// A named pipe or device in the file's place would block the reading (and the start) for good, or
// feed it without end; only a regular file, or none yet, is a settings file.
bool IsUsable(const QString &fileName)
{
  const QFileInfo info(fileName);
  return !info.exists() || info.isFile();
}
}  // namespace

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
  if (!IsUsable(FFileName))
    return def;
  QSettings ini(FFileName, QSettings::IniFormat);
  const QVariant v = ini.value(FullKey(section, key));
  if (!v.isValid())
    return def;
  // A value with a comma reads back as a list; the file holds plain text.
  if (v.typeId() == QMetaType::QStringList)
    return v.toStringList().join(QLatin1Char(','));
  return v.toString();
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
  bool ok = false;
  const int value = ReadString(section, key, QString()).trimmed().toInt(&ok);
  return ok ? value : def;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::WriteString(const QString &section, const QString &key, const QString &value) const
{
  if (!IsUsable(FFileName))
    return false;
  QSettings ini(FFileName, QSettings::IniFormat);
  ini.setValue(FullKey(section, key), value);
  ini.sync();
  return ini.status() == QSettings::NoError;
}

bool TIniFile::WriteInteger(const QString &section, const QString &key, int value) const
{
  return WriteString(section, key, QString::number(value));
}

bool TIniFile::WriteBool(const QString &section, const QString &key, bool value) const
{
  return WriteInteger(section, key, value ? 1 : 0);
}
