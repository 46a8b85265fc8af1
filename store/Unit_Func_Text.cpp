#include "Unit_Func_Text.h"

QString TrimBlanks(const QString &text)
{
  int first = 0;
  int last = int(text.size()) - 1;
  while (first <= last && text.at(first).unicode() <= 0x20)
    ++first;
  while (last >= first && text.at(last).unicode() <= 0x20)
    --last;
  return text.mid(first, last - first + 1);
}

bool IsBlank(const QString &text)
{
  for (QChar c : text)
    if (c.unicode() > 0x20)
      return false;
  return true;
}

QString SqlLines(const QStringList &lines)
{
  return lines.join(QStringLiteral("\r\n"));
}

QVariant SqlText(const QString &text)
{
  // The driver binds a null QString as NULL; an empty one must reach the file as ''.
  return text.isNull() ? QVariant(QString(0, QChar())) : QVariant(text);
}
