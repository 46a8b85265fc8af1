#include "Unit_UpdateInfo.h"


#include <QRegularExpression>
#include <QStringDecoder>

const char *const AppVersion = "1.1";

QString AppVersionText()
{
  return QString::fromLatin1(AppVersion) + QStringLiteral(" (64-bit)");
}

namespace {
QString configuredServer;
}

void SetMakerServer(const QString &server)
{
  configuredServer = server;
}

QString MakerBaseUrl()
{
  QString base = qEnvironmentVariable("TALLIVO_SERVER");
  if (base.isEmpty())
    base = configuredServer;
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

QString DownloadUrl()
{
#ifdef Q_OS_WIN
  return MakerUrl(QStringLiteral("/downloads/Tallivo_64bit_Setup.exe"));
#else
  // The installer is a Windows program; elsewhere the page lists what there is to download.
  return MakerUrl(QStringLiteral("/download.htm"));
#endif
}

QString DecodeUpdateText(const QByteArray &body)
{
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(body);
  if (!utf8.hasError())
    return text;
  // A file saved by a Windows editor is in the Windows code page; every byte is a character there.
  QStringDecoder cp1252("windows-1252");
  if (cp1252.isValid())
    return cp1252.decode(body);
  return QString::fromLatin1(body);
}

bool ParseUpdateInfo(const QByteArray &body, TUpdateInfo &info)
{
  info = TUpdateInfo();
  if (body.contains('\0'))
    return false;
  const QString text = DecodeUpdateText(body);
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
