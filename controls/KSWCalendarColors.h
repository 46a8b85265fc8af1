/*
 * A plain value type holding 23 named colours for the month calendar. Construction loads the
 * default preset, SetFlatColors switches to the flat one, and the equality operators compare every
 * field.
 */
#pragma once
// The month calendar's colour set; the calendar copies it, lays itself out anew and repaints.

#include <QColor>

class TMonthCalendarColors {
public:
  QColor CaptionColor1, CaptionColor2, CaptionColor3, CaptionColor4;
  QColor CaptionTodayColor1, CaptionTodayColor2, CaptionTodayColor3, CaptionTodayColor4;
  QColor BackColor;
  QColor TextColor;
  QColor FrameColor;
  QColor WeekTextColor;
  QColor DateBackColor;
  QColor DateTextColor;
  QColor SundayColor;
  QColor TerminColor;
  QColor NowFrameColor;
  QColor ButtonColor;
  QColor ButtonSelColor;
  QColor LinkBackColor;
  QColor LinkColor;
  QColor LinkSelColor;
  QColor QuickNowColor;

  // A default-constructed set is therefore complete and never holds invalid colours.
  TMonthCalendarColors() { SetDefaultColors(); }
  void SetDefaultColors();
  void SetFlatColors();
  bool operator==(const TMonthCalendarColors &other) const;
  bool operator!=(const TMonthCalendarColors &other) const { return !(*this == other); }
};
