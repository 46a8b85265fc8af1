/*
 * Fills the calendar's colour set with one of two presets and compares two sets field by field.
 * Each preset first sets its own caption, background and link-background colours and then calls
 * the shared helper for the rest. The two presets therefore differ only in those ten fields.
 */
#include "KSWCalendarColors.h"

namespace {
// Colours that both sets share.
void SetCommonColors(TMonthCalendarColors &c)
{
  // Both presets call this last, so these values are identical in both sets.
  c.TextColor = QColor(0x003567);
  c.FrameColor = QColor(0x647282);
  c.WeekTextColor = QColor(0x7A7A83);
  c.DateBackColor = QColor(0x609BDD);
  c.DateTextColor = QColor(0xF9F9F9);
  c.SundayColor = QColor(0x7E3A2D);
  c.TerminColor = QColor(0xFFF176);
  c.NowFrameColor = QColor(0x2F4A75);
  c.ButtonColor = QColor(0x435A6A);
  c.ButtonSelColor = QColor(0x30414D);
  c.LinkColor = QColor(0x4A7296);
  c.LinkSelColor = QColor(0x3C607C);
  c.QuickNowColor = QColor(0xD7EBE2);
}
}  // namespace

void TMonthCalendarColors::SetDefaultColors()
{
  CaptionColor1 = QColor(0xEAEDEE);
  CaptionColor2 = QColor(0xD7DDDF);
  CaptionColor3 = QColor(0xD3DADC);
  CaptionColor4 = QColor(0xEAEDEE);
  CaptionTodayColor1 = QColor(0xE4F2EC);
  CaptionTodayColor2 = QColor(0xC0E0D2);
  CaptionTodayColor3 = QColor(0xBBDECE);
  CaptionTodayColor4 = QColor(0xD7EBE2);
  BackColor = QColor(0xF4F4F2);
  LinkBackColor = QColor(0xF4F4F2);
  SetCommonColors(*this);
}

void TMonthCalendarColors::SetFlatColors()
{
  // The four caption colours get one value, and so do the four for today's caption.
  CaptionColor1 = CaptionColor2 = CaptionColor3 = CaptionColor4 = QColor(0xF0F0F0);
  CaptionTodayColor1 = CaptionTodayColor2 = CaptionTodayColor3 = CaptionTodayColor4 = QColor(0xCCE6DA);
  BackColor = QColor(0xFFFFFF);
  LinkBackColor = QColor(0xFFFFFF);
  SetCommonColors(*this);
}

bool TMonthCalendarColors::operator==(const TMonthCalendarColors &o) const
{
  // Compares all 23 colours. A field added to the class must also be added here; otherwise two
  // sets that differ only in that field count as equal, and operator!= reports no change.
  return CaptionColor1 == o.CaptionColor1 && CaptionColor2 == o.CaptionColor2 && CaptionColor3 == o.CaptionColor3 &&
         CaptionColor4 == o.CaptionColor4 && CaptionTodayColor1 == o.CaptionTodayColor1 &&
         CaptionTodayColor2 == o.CaptionTodayColor2 && CaptionTodayColor3 == o.CaptionTodayColor3 &&
         CaptionTodayColor4 == o.CaptionTodayColor4 && BackColor == o.BackColor && TextColor == o.TextColor &&
         FrameColor == o.FrameColor && WeekTextColor == o.WeekTextColor && DateBackColor == o.DateBackColor &&
         DateTextColor == o.DateTextColor && SundayColor == o.SundayColor && TerminColor == o.TerminColor &&
         NowFrameColor == o.NowFrameColor && ButtonColor == o.ButtonColor && ButtonSelColor == o.ButtonSelColor &&
         LinkBackColor == o.LinkBackColor && LinkColor == o.LinkColor && LinkSelColor == o.LinkSelColor &&
         QuickNowColor == o.QuickNowColor;
}
