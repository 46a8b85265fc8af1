/*
 * Turns a period index from ZeitraumNamen, plus the two typed dates for index 5, into a first and
 * last day, and from there into a bound BETWEEN condition; index 0 and unknown indexes give no
 * range and no condition.
 */
#include "Unit_Func_Zeitraum.h"

#include "Unit_Func_Format.h"
#include "Unit_Func_Msg.h"

const QStringList &ZeitraumNamen()
{
  static const QStringList names = {
    QStringLiteral("Alle Buchungen"), QStringLiteral("Aktueller Monat"), QStringLiteral("Letzter Monat"),
    QStringLiteral("Aktuelles Jahr"), QStringLiteral("Letztes Jahr"),    QStringLiteral("Nach Zeitraum"),
  };
  return names;
}

namespace {
TZeitraum Monat(const QDate &d)
{
  const QDate first(d.year(), d.month(), 1);
  // The last day is the first plus daysInMonth minus one, e.g. February 2024 gives 01.02. to
  // 29.02.
  return {true, first, first.addDays(first.daysInMonth() - 1)};
}

TZeitraum Jahr(int year)
{
  return {true, QDate(year, 1, 1), QDate(year, 12, 31)};
}
}  // namespace

TZeitraum ZeitraumGrenzen(int index, const QString &von, const QString &bis, const QDate &heute)
{
  switch (index) {
  case 1: return Monat(heute);
  // addMonths clamps to the month's last valid day, so 31.03. lands in February instead of
  // skipping it.
  case 2: return Monat(heute.addMonths(-1));
  case 3: return Jahr(heute.year());
  case 4: return Jahr(heute.addMonths(-12).year());
  case 5: {
    const QDate first = DisplayToDate(von);
    const QDate last = DisplayToDate(bis);
    if (!first.isValid() || !last.isValid())
      return {};
    return {true, first, last};
  }
  default: return {};
  }
}

TSqlBedingung ZeitraumBedingung(const QString &prefix, int index, const QString &von, const QString &bis,
                                const QDate &heute)
{
  const TZeitraum z = ZeitraumGrenzen(index, von, bis, heute);
  if (!z.Gueltig)
    return {};
  // The bounds are bound as yyyy-MM-dd text, not spliced into the statement.
  return {prefix + QStringLiteral(" (Datum BETWEEN ? AND ?)"), {DateToStored(z.Erster), DateToStored(z.Letzter)}};
}

TSqlBedingung ZeitraumBedingung(const QString &prefix, int index, const QString &von, const QString &bis)
{
  return ZeitraumBedingung(prefix, index, von, bis, Today());
}

bool ZeitraumKorrektur(const QString &von, QString &bis)
{
  if (!IsCompleteText(von, 10) || !IsCompleteText(bis, 10))
    return false;
  const QDate first = DisplayToDate(von);
  const QDate last = DisplayToDate(bis);
  if (!first.isValid() || !last.isValid())
    return false;
  // Example: von "15.03.2024" after bis "01.03.2024" sets bis to "15.04.2024".
  if (first > last)
    bis = DateToDisplay(first.addMonths(1));
  return true;
}
