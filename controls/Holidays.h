#pragma once
// German public holidays and memorial days for the month calendar.

#include <QDate>
#include <QString>

// Regions 0 to 17; 0 shows only the days kept everywhere, 17 every day of the table.
constexpr int HolidayRegionMin = 0;
constexpr int HolidayRegionMax = 17;

// Easter Sunday of a Gregorian year (Gauss's formula with both exceptions).
QDate EasterSunday(int year);
// The fourth Sunday of Advent: the Sunday before 25 December (a week earlier when that is a Sunday).
QDate FourthAdvent(int year);
// The name of the holiday on that date in that region, or the empty text.
QString HolidayName(const QDate &date, int region);
