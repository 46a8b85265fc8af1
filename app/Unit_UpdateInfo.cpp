#include "Unit_UpdateInfo.h"

#include "Unit_IniFile.h"
#include "Unit_Var.h"

#include <QRegularExpression>
#include <QStringDecoder>

const char *const AppVersion = "1.1";

QString AppVersionText()
{
  return QString::fromLatin1(AppVersion) + QStringLiteral(" (64-bit)");
}

QString MakerBaseUrl()
{
  QString base = qEnvironmentVariable("TALLIVO_SERVER");
  if (base.isEmpty() && !SettingsFile.isEmpty())
    base = TIniFile(SettingsFile).ReadString(QStringLiteral("UPDATE"), QStringLiteral("Server"), QString());
  if (base.isEmpty())
    base = QStringLiteral("https://www.kestrowe.de");
  while (base.endsWith(QLatin1Char('/')))
    base.chop(1);
  return base;
}

QString MakerUrl(const QString &path)
{
  return MakerBaseUrl() + path;
}

bool ParseUpdateInfo(const QByteArray &body, TUpdateInfo &info)
{
  info = TUpdateInfo();
  if (body.contains('\0'))
    return false;
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(body);
  if (decoder.hasError())
    return false;
  if (!text.isEmpty()) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // A final line break ends the last line; it does not start another.
    if (lines.size() > 1 && lines.last().isEmpty())
      lines.removeLast();
    info.HasVersionLine = true;
    info.Version = lines.takeFirst().trimmed();
    info.InfoLines = lines;
  }
  info.VersionDiffers = info.Version != QLatin1String(AppVersion);
  return true;
}
