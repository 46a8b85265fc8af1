/*
 * Fills a colour set from a fixed table with one row per TSnapLineStyle and compares sets field by
 * field. The nine columns follow the field order listed above the table.
 */
#include "KSWSnapLineColors.h"

namespace {
// StartColor, EndColor, HoverStartColor, HoverEndColor, ArrowColor, ArrowHoverColor, CaptionBackColor,
// LineColor, FontColor.
constexpr QRgb kSets[5][9] = {
  /* slStandard */ {0xEFF1F3, 0xBEC5CD, 0xDEE2E7, 0x8E98A6, 0x5A5A5A, 0x000000, 0xEFF1F3, 0x8E98A6, 0x000000},
  /* slWindows7 */ {0xECF5FC, 0xB5CDEA, 0xD5E9F9, 0x9FBEE3, 0x1E395B, 0x000000, 0xECF5FC, 0x9FAEC2, 0x1E395B},
  /* slFlat */ {0xDFE9F5, 0xDFE9F5, 0xC0DCF3, 0xC0DCF3, 0x1E395B, 0x000000, 0xECF5FC, 0x9FAEC2, 0x1E395B},
  /* slFlatBlue */ {0xCDE6F7, 0xCDE6F7, 0xB6D6EE, 0xB6D6EE, 0x1663A7, 0x000000, 0xECF5FC, 0xADAEB0, 0x1663A7},
  /* slModern */ {0xF0F0F0, 0xF0F0F0, 0xDADADA, 0xDADADA, 0x222222, 0x222222, 0xF0F0F0, 0xDADADA, 0x222222},
};
} // namespace

void TSnapLineColors::SetStyle(TSnapLineStyle style)
{
  // The style indexes the table directly, so the rows must stay in the order of the enum and each
  // row must keep nine entries.
  const QRgb *set = kSets[style];
  Style = style;
  // fromRgb ignores the alpha byte of each value, so every colour comes out opaque.
  StartColor = QColor::fromRgb(set[0]);
  EndColor = QColor::fromRgb(set[1]);
  HoverStartColor = QColor::fromRgb(set[2]);
  HoverEndColor = QColor::fromRgb(set[3]);
  ArrowColor = QColor::fromRgb(set[4]);
  ArrowHoverColor = QColor::fromRgb(set[5]);
  CaptionBackColor = QColor::fromRgb(set[6]);
  LineColor = QColor::fromRgb(set[7]);
  FontColor = QColor::fromRgb(set[8]);
}

bool TSnapLineColors::operator==(const TSnapLineColors &o) const
{
  // Style is compared as well, so two sets with equal colours under different styles are unequal.
  return StartColor == o.StartColor && EndColor == o.EndColor && HoverStartColor == o.HoverStartColor
         && HoverEndColor == o.HoverEndColor && ArrowColor == o.ArrowColor && ArrowHoverColor == o.ArrowHoverColor
         && CaptionBackColor == o.CaptionBackColor && LineColor == o.LineColor && FontColor == o.FontColor
         && Style == o.Style;
}
