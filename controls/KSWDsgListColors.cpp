/*
 * Fills a TListColors from a table of five colour sets, one per style, with white row bars in all
 * of them.
 */
#include "KSWDsgListColors.h"

TListColors::TListColors(TDSGStyle style)
{
  SetStyle(style);
}

void TListColors::SetStyle(TDSGStyle style)
{
  struct Set {
    QRgb selected1, selected2, focused1, focused2, line, lineFocused, mods;
  };
  static const Set sets[] = {
    {0xDFE8F0, 0xC5D6E4, 0xCFE3F4, 0xAFD1EC, 0x7B8B91, 0x4F5B60, 0xF0F0F0},  // dsStandard
    {0xEBEBEB, 0xDDDDDD, 0xD5E8FD, 0xBAD8FC, 0x7B8B91, 0x7EA2CE, 0xECF5FC},  // dsWindows7
    {0xCCDAEA, 0xCCDAEA, 0x9BCBFF, 0x9BCBFF, 0x7B8B91, 0x7EA2CE, 0xECF5FC},  // dsFlat
    {0xE1E1E1, 0xE1E1E1, 0xCCE6F7, 0xCCE6F7, 0xD4D4D4, 0xADAEB0, 0xECF5FC},  // dsWindows10
    {0xDADADA, 0xDADADA, 0xCDE6F7, 0xCDE6F7, 0xD4D4D4, 0xADAEB0, 0xECF5FC},  // dsModern
  };
  // A style outside dsStandard..dsModern loads set 0, and FStyle records the set actually loaded,
  // so Style() can differ from the value passed.
  const int i = (style >= dsStandard && style <= dsModern) ? int(style) : 0;
  const Set &s = sets[i];
  FStyle = TDSGStyle(i);
  BarColor1 = BarColor2 = QColor(Qt::white);
  BarSelected1 = QColor(s.selected1);
  BarSelected2 = QColor(s.selected2);
  BarFocused1 = QColor(s.focused1);
  BarFocused2 = QColor(s.focused2);
  LineColor = QColor(s.line);
  LineFocused = QColor(s.lineFocused);
  ModsColor1 = ModsColor2 = QColor(s.mods);
}

bool TListColors::operator==(const TListColors &o) const
{
  // Only the colours are compared: two objects with equal colours but different styles count as
  // equal.
  return BarColor1 == o.BarColor1 && BarColor2 == o.BarColor2 && BarSelected1 == o.BarSelected1 &&
         BarSelected2 == o.BarSelected2 && BarFocused1 == o.BarFocused1 && BarFocused2 == o.BarFocused2 &&
         LineColor == o.LineColor && LineFocused == o.LineFocused && ModsColor1 == o.ModsColor1 &&
         ModsColor2 == o.ModsColor2;
}
