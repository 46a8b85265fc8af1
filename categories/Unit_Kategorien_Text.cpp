#include "Unit_Kategorien_Text.h"

QString SqlLines(const QStringList &lines)
{
  return lines.join(QStringLiteral("\r\n"));
}

QVariant SqlText(const QString &text)
{
  // The driver binds a null QString as NULL; an empty one must reach the file as ''.
  return text.isNull() ? QVariant(QString(0, QChar())) : QVariant(text);
}
