/*
 * Finds the German holiday for a date. The movable feasts come from EasterSunday and the memorial
 * days from FourthAdvent. HolidayName checks a fixed list in order, filtering regional days
 * through InRegions.
 */
#include "Holidays.h"

#include <initializer_list>

namespace {

bool InRegions(int region, std::initializer_list<int> regions)
{
  // HolidayRegionMax counts as every region, so it passes each regional check. Region 0 is in no
  // list and passes none.
  if (region == HolidayRegionMax)
    return true;
  for (int r : regions)
    if (r == region)
      return true;
  return false;
}

}  // namespace

QDate EasterSunday(int year)
{
  // Before 1583 the Gregorian formula does not apply. The invalid date makes every Easter-based
  // check in HolidayName fail, while fixed dates are still named.
  if (year < 1583)
    return QDate();
  // The century terms M and N; they are 24 and 5 for 1900 to 2099.
  const int k = year / 100;
  const int p = (13 + 8 * k) / 25;
  const int q = k / 4;
  const int M = (15 - p + k - q) % 30;
  const int N = (4 + k - q) % 7;
  const int a = year % 19;
  const int b = year % 4;
  const int c = year % 7;
  const int d = (19 * a + M) % 30;
  const int e = (2 * b + 4 * c + 6 * d + N) % 7;
  // For 2024: k 20, p 6, q 5, M 24, N 5, a 10, b 0, c 1, d 4, e 5, so day 31 is 31 March.
  int day = 22 + d + e;  // day of March; past 31 it runs into April
  if (day == 57)         // 26 April
    day = 50;            // 19 April
  else if (day == 56 && d == 28 && e == 6 && a > 10)  // 25 April
    day = 49;            // 18 April
  // Day 1 is 1 March, so day 31 stays in March and day 32 is 1 April.
  return QDate(year, 3, 1).addDays(day - 1);
}

QDate FourthAdvent(int year)
{
  // In 2024, 25 December is a Wednesday, day 3, so the fourth Advent is 22 December.
  const QDate christmas(year, 12, 25);
  // dayOfWeek: Monday 1 .. Sunday 7, so a Sunday steps back a whole week.
  return christmas.addDays(-christmas.dayOfWeek());
}

QString HolidayName(const QDate &date, int region)
{
  if (!date.isValid())
    return QString();
  const int y = date.year();
  const int m = date.month();
  const int d = date.day();
  const QDate easter = EasterSunday(y);
  const QDate advent4 = FourthAdvent(y);
  const auto isEaster = [&](int offset) { return easter.isValid() && date == easter.addDays(offset); };

  // Checked in this order; the first match wins (1 May 2008 is Ascension Day, not Labour Day).
  if (isEaster(-2))
    return QStringLiteral("Karfreitag");
  if (isEaster(0))
    return QStringLiteral("Ostersonntag");
  if (isEaster(1))
    return QStringLiteral("Ostermontag");
  if (isEaster(39))
    return QStringLiteral("Christi Himmelfahrt");
  if (isEaster(49))
    return QStringLiteral("Pfingstsonntag");
  if (isEaster(50))
    return QStringLiteral("Pfingstmontag");
  if (m == 1 && d == 1)
    return QStringLiteral("Neujahr");
  if (m == 5 && d == 1)
    return QStringLiteral("Tag der Arbeit");
  if (m == 10 && d == 3)
    return QStringLiteral("Tag der Deutschen Einheit");
  if (m == 12 && d == 25)
    return QStringLiteral("1. Weihnachtsfeiertag");
  if (m == 12 && d == 26)
    return QStringLiteral("2. Weihnachtsfeiertag");
  // Four weeks before the fourth Advent is the Sunday before the first Advent; five weeks is the
  // Sunday before that.
  if (date == advent4.addDays(-28))
    return QStringLiteral("Totensonntag");
  if (date == advent4.addDays(-35))
    return QStringLiteral("Volkstrauertag");
  if (m == 11 && d == 1 && InRegions(region, {1, 2, 10, 11, 12}))
    return QStringLiteral("Allerheiligen");
  // Thirty-two days before the fourth Advent is the Wednesday eleven days before the first Advent.
  if (date == advent4.addDays(-32) && InRegions(region, {13}))
    return QStringLiteral("Buß- und Bettag");
  if (isEaster(60) && InRegions(region, {3, 10, 13, 16}))
    return QStringLiteral("Fronleichnam");
  if (m == 1 && d == 6 && InRegions(region, {1, 2, 14}))
    return QStringLiteral("Heilige 3 Könige");
  if (m == 3 && d == 8 && y >= 2019 && InRegions(region, {3}))
    return QStringLiteral("Internationaler Frauentag");
  if (m == 8 && d == 15 && InRegions(region, {2, 12}))
    return QStringLiteral("Mariä Himmelfahrt");
  if (m == 10 && d == 31 && InRegions(region, {4, 8, 13, 14, 16}))
    return QStringLiteral("Reformationstag");
  return QString();
}
