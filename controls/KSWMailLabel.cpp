/*
 * On a click, opens its stored address through ShellOpen as a "mailto:" URL.
 */
#include "KSWMailLabel.h"

#include "KSW_Shell.h"

TKSWMailLabel::TKSWMailLabel(QWidget *parent)
  : TKSWLinkLabel(QStringLiteral("info@kestrowe.de"), parent), FMailAdress(QStringLiteral("mailto:info@kestrowe.de"))
{
  setToolTip(QStringLiteral("E-Mail schreiben"));
}

QString TKSWMailLabel::MailUrl() const
{
  const QString address = FMailAdress.trimmed();
  // An empty address is returned as is, so Click then opens nothing.
  if (address.isEmpty() || address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
    return address;
  return QStringLiteral("mailto:") + address;
}

void TKSWMailLabel::Click()
{
  const QString url = MailUrl();
  if (!url.isEmpty())
    ShellOpen(url);
}
