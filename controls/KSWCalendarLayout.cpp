/*
 * Pure helpers that place day cells, list week numbers, move dates by months, build captions
 * through the program locale and place the drop-down on the screen. The row and position functions
 * share one rule: a month's sheet starts with the week holding its first day, and rows run Monday
 * to Sunday.
 */
#include "KSWCalendarLayout.h"

#include "Holidays.h"
#include "Unit_Func_Format.h"

#include <algorithm>

int CalendarDayRow(const QDate &date)
{
  const QDate first(date.year(), date.month(), 1);
  // Adds the first day's offset from Monday to the day's index and divides by 7. Example: in a
  // month starting on a Sunday (dayOfWeek 7), the 31st falls in row (30 + 6) / 7 = 5, the sixth
  // row.
  return (date.day() - 1 + first.dayOfWeek() - 1) / 7;
}

QPoint CalendarDayPos(const QDate &date, bool showKW)
{
  using namespace CalendarMetrics;
  const int left = showKW ? FirstColX : FirstColXNoKW;
  // Example with week numbers: a Wednesday in row 2 sits at (26 + 20 * 2, 40 + 20 * 2) = (66, 80).
  return QPoint(left + CellSize * (date.dayOfWeek() - 1), FirstRowY + CellSize * CalendarDayRow(date));
}

QList<int> CalendarRowWeeks(int year, int month)
{
  QList<int> weeks;
  const QDate first(year, month, 1);
  // Adds one entry for the first day and one for each later Monday, so the count matches the
  // sheet's rows; a 31-day month starting on a Sunday gives six.
  for (QDate d = first; d.month() == month; d = d.addDays(1))
    if (d == first || d.dayOfWeek() == 1)
      weeks << d.weekNumber();
  return weeks;
}

QDate CalendarMoveTo(const QDate &date, int year, int month)
{
  const QDate first(year, month, 1);
  // An invalid month or year yields a null date.
  if (!first.isValid())
    return QDate();
  // Example: 31 January moved to February 2023 gives 28 February.
  return QDate(year, month, std::min(date.day(), first.daysInMonth()));
}

QDate CalendarStepMonth(const QDate &date, int months)
{
  // Stepping from the first of the month keeps addMonths from clamping the day; CalendarMoveTo
  // then reduces it, so 31 January 2024 plus one month gives 29 February 2024.
  const QDate first = QDate(date.year(), date.month(), 1).addMonths(months);
  return CalendarMoveTo(date, first.year(), first.month());
}

QString CalendarMonthCaption(int year, int month)
{
  return ProgramLocale().toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy"));
}

QString CalendarDayHint(const QDate &date, int region)
{
  QString hint = ProgramLocale().toString(date, QStringLiteral("dddd, dd. MMMM yyyy"));
  const QString holiday = HolidayName(date, region);
  if (!holiday.isEmpty())
    hint += QLatin1Char('\n') + holiday;
  return hint;
}

QString CalendarTodayCaption(const QDate &today)
{
  return QStringLiteral("Heute: ") + ProgramLocale().toString(today, QStringLiteral("dd. MMMM yyyy"));
}

QString CalendarShortMonthName(int month)
{
  // The year only serves to build a valid date; the format uses just the month.
  return ProgramLocale().toString(QDate(2000, month, 1), QStringLiteral("MMM"));
}

const TShortDays &CalendarShortDays()
{
  // Built once on first use and kept for the program's lifetime, so the returned reference stays
  // valid.
  static const TShortDays days = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                  QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                  QStringLiteral("So")};
  return days;
}

QPoint CalendarDropPos(const QPoint &fieldPos, const QSize &fieldSize, TCalenderAlign align,
                       const QRect &screen, const QSize &dropSize)
{
  // Right-aligned example: a field at x 100 and 120 wide, with a drop-down 180 wide, gives 100 +
  // 120 - 180 = 40.
  int x = align == caLEFT ? fieldPos.x() : fieldPos.x() + fieldSize.width() - dropSize.width();
  // Keep it on the screen sideways; the right edge only matters for fields opening to the left.
  if (x + dropSize.width() > screen.right() + 1)
    x = screen.right() + 1 - dropSize.width();
  if (x < screen.left())
    x = screen.left();
  // Below the field when the whole drop-down fits there, else above it; on a screen too low for
  // either it keeps to the screen.
  const int below = fieldPos.y() + fieldSize.height();
  const int screenBottom = screen.top() + screen.height();
  int y = below;
  if (below + dropSize.height() > screenBottom) {
    // Example: a field at y 950 and 22 high on a 1080-pixel screen gives 972 + 180 > 1080, so y
    // becomes 950 - 180 = 770.
    y = fieldPos.y() - dropSize.height();
    if (y < screen.top())
      y = std::max(screen.top(), std::min(below, screenBottom - dropSize.height()));
  }
  return QPoint(x, y);
}
