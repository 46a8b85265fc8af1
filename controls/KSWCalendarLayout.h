#pragma once
// Plain layout rules of the month calendar and its drop-down: cell places, week rows, month steps,
// German captions and the place of the drop-down on the screen.

#include "KSWDatePickerTypes.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace CalendarMetrics {
constexpr int Width = 180;            // with week numbers
constexpr int WidthNoKW = 166;
constexpr int Height = 180;           // with the today link
constexpr int HeightNoLink = 174;
constexpr int CellSize = 20;
constexpr int FirstRowY = 40;
constexpr int FirstColX = 26;         // with week numbers
constexpr int FirstColXNoKW = 6;
}  // namespace CalendarMetrics

// Top left corner of a day's cell in the calendar showing that day's month.
QPoint CalendarDayPos(const QDate &date, bool showKW);
// Row (0 based) of a day within its month's sheet; rows run Monday to Sunday.
int CalendarDayRow(const QDate &date);
// ISO 8601 week number of each row of the month's sheet.
QList<int> CalendarRowWeeks(int year, int month);
// The same day moved by whole months, reduced to the last day of a shorter month.
QDate CalendarStepMonth(const QDate &date, int months);
// The day of a date placed into another month and year, reduced the same way.
QDate CalendarMoveTo(const QDate &date, int year, int month);

// "Januar 2024"
QString CalendarMonthCaption(int year, int month);
// "Mittwoch, 01. Mai 2024", plus a line with the holiday's name when there is one.
QString CalendarDayHint(const QDate &date, int region);
// "Heute: 05. Juni 2024"
QString CalendarTodayCaption(const QDate &today);
// "Jan", "Feb", ...
QString CalendarShortMonthName(int month);
// "Mo" ... "So"
const TShortDays &CalendarShortDays();

// Screen place of the drop-down calendar for a field whose top left corner is at fieldPos.
QPoint CalendarDropPos(const QPoint &fieldPos, const QSize &fieldSize, TCalenderAlign align,
                       const QRect &screen, const QSize &dropSize = QSize(180, 180));
