#pragma once
// Enumerations of the date picker edit, its button, its drop-down and the month calendar.

#include <QString>
#include <array>

// Side to which the drop-down calendar opens.
enum TCalenderAlign { caLEFT, caRIGHT };

// Look of the picker button and of the drop-down calendar.
enum TPickerEditStyle { pesStandard, pesFlat };

// What the picker button shows.
enum TPickerSymbol { psyNone, psyPoints, psyArrow };

// Direction of a calendar arrow button.
enum TMonthCalendarButtonMode { bmCalBack, bmCalNext };

// Colour set of the month calendar.
enum TMonthCalendarStyle { csStandard, csFlat };

// Mode of the month calendar's quick-change overlay.
enum TQuickChangeMode { qcClosed, qcMonths, qcYears };

using TShortDays = std::array<QString, 7>;
