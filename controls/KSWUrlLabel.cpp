/*
 * Link label that opens its configured address through ShellOpen when clicked. The constructor
 * sets a default caption and address.
 */
#include "KSWUrlLabel.h"

#include "KSW_Shell.h"

TKSWUrlLabel::TKSWUrlLabel(QWidget *parent)
  : TKSWLinkLabel(QStringLiteral("www.kestrowe.de"), parent), FUrl(QStringLiteral("https://www.kestrowe.de/"))
{
  setToolTip(QStringLiteral("Webseite öffnen"));
}

void TKSWUrlLabel::Click()
{
  // The address is trimmed before the check and before it is opened; an empty or whitespace-only
  // address does nothing.
  if (!FUrl.trimmed().isEmpty())
    ShellOpen(FUrl.trimmed());
}
