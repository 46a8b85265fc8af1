/*
 * Builds the list-view colour set for a style: the base list colours first, then the Windows 7
 * style takes the standard style's selection bars and lines, the flat style its own focused line,
 * and each style four header colours from a table indexed by the style value. Equality adds the
 * four header colours to the base comparison.
 */
#include "KSWDsgListViewColors.h"

TListViewColors::TListViewColors(TDSGStyle style)
{
  SetStyle(style);
}

void TListViewColors::SetStyle(TDSGStyle style)
{
  struct Header {
    QRgb c1, c2, c3, c4;
  };
  static const Header headers[] = {
    {0xE8EBEC, 0xDADFE2, 0xD2D7DC, 0xC6CDD4},  // dsStandard
    {0xE7EEF8, 0xCFDEF1, 0xCFDEF1, 0xE7EEF8},  // dsWindows7
    {0xBDD3EC, 0xBDD3EC, 0xBDD2EC, 0xBDD3EC},  // dsFlat
    {0xF0F0F0, 0xF0F0F0, 0xF0F0F0, 0xF0F0F0},  // dsWindows10
    {0xF1F1F1, 0xF1F1F1, 0xF1F1F1, 0xF1F1F1},  // dsModern
  };
  // The base colours are set first, so the overrides below replace them instead of being
  // overwritten.
  TListColors::SetStyle(style);
  if (FStyle == dsWindows7) {
    // The Windows 7 list view keeps the standard bars and lines; only its alternate rows differ.
    const TListColors standard(dsStandard);
    BarSelected1 = standard.BarSelected1;
    BarSelected2 = standard.BarSelected2;
    BarFocused1 = standard.BarFocused1;
    BarFocused2 = standard.BarFocused2;
    LineColor = standard.LineColor;
    LineFocused = standard.LineFocused;
  } else if (FStyle == dsFlat) {
    LineFocused = QColor(0x4F5B60);
  }
  // The rows follow the order of the style values, so each style value needs a row here.
  const Header &h = headers[int(FStyle)];
  HeaderColor1 = QColor(h.c1);
  HeaderColor2 = QColor(h.c2);
  HeaderColor3 = QColor(h.c3);
  HeaderColor4 = QColor(h.c4);
}

bool TListViewColors::operator==(const TListViewColors &o) const
{
  return TListColors::operator==(o) && HeaderColor1 == o.HeaderColor1 && HeaderColor2 == o.HeaderColor2 &&
         HeaderColor3 == o.HeaderColor3 && HeaderColor4 == o.HeaderColor4;
}
