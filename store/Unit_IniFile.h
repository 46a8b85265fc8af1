#pragma once
// The settings file: every access opens the file, reads or writes one key and closes it again.
// Something else than a regular file under that name (a named pipe, a device) reads as a missing
// file, and writing to it fails.

#include <QString>

class TIniFile {
public:
  explicit TIniFile(const QString &fileName) : FFileName(fileName) {}

  QString ReadString(const QString &section, const QString &key, const QString &def) const;
  // A missing key or a value that is no whole number gives the default.
  int ReadInteger(const QString &section, const QString &key, int def) const;
  // Any non-zero number is true.
  bool ReadBool(const QString &section, const QString &key, bool def) const;
  bool WriteString(const QString &section, const QString &key, const QString &value) const;
  bool WriteInteger(const QString &section, const QString &key, int value) const;
  bool WriteBool(const QString &section, const QString &key, bool value) const;

private:
  QString FFileName;
};
