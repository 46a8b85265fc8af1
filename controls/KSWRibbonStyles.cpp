/*
 * Loads and compares the ribbon colour sets through a table of pointers to the sixteen colour
 * members, so one loop serves both jobs. Each row of kSets lists its colours in the same order as
 * kMembers, and the value of the style enum picks the row.
 */
#include "KSWRibbonStyles.h"

namespace {

using Member = QColor TKSWRibbonTabsColors::*;
// Must match the number of colour members, because a member missing from kMembers would be neither
// loaded nor compared.
constexpr int kCount = 16;
constexpr Member kMembers[kCount] = {
  &TKSWRibbonTabsColors::TabInactive1, &TKSWRibbonTabsColors::TabInactive2,
  &TKSWRibbonTabsColors::TabHover1, &TKSWRibbonTabsColors::TabHover2,
  &TKSWRibbonTabsColors::TabActive1, &TKSWRibbonTabsColors::TabActive2,
  &TKSWRibbonTabsColors::TabFrameActive, &TKSWRibbonTabsColors::TabFrameInactive,
  &TKSWRibbonTabsColors::TabFrameHover, &TKSWRibbonTabsColors::TabInnerFrameActive,
  &TKSWRibbonTabsColors::TabInnerFrameInactive, &TKSWRibbonTabsColors::TabInnerFrameHover,
  &TKSWRibbonTabsColors::TabInactiveFont, &TKSWRibbonTabsColors::TabActiveFont,
  &TKSWRibbonTabsColors::TabHoverFont, &TKSWRibbonTabsColors::TabBackColor,
};

// Every table entry fits in the low 24 bits, so this value can never be a real entry and is free
// to use as a marker.
constexpr QRgb kKeep = 0xFF000000;   // marks a colour the set leaves as it is

// Row order follows TKSWRibbonStyle, so kSets[style] is the row for that style, with eight rows
// for its eight values.
constexpr QRgb kSets[8][kCount] = {
  /* rsSilver */ {0xF2F2F2, 0xE2E2E2, 0xE0EDF7, 0xCCE1F3, 0xFBFBFB, 0xF0F0F0, 0xAEAEAE, 0xBCBCBC, 0x75AFDD, 0xFFFFFF,
                  0xF8F8F8, 0xEFF7FC, 0x1E1E1E, 0x000000, 0x0D2639, 0xDDE2E5},
  /* rsBlack */ {0x606060, 0x505050, 0xF8BF6E, 0xEC9F4D, 0x8A8A8A, 0x70706E, 0x2A2A2A, 0x3C3E3D, 0x2E1B05, 0xA5A5A5,
                 0x767676, 0xFAD384, 0xFFFFF6, 0xFFFFFF, 0x1A0000, 0x535353},
  /* rsOffice2010 */ {0xC1D2E8, 0xA9C2DE, 0xFBE5AA, 0xFDD580, 0xD0DEEE, 0xBFD2E8, 0x8AADDB, 0x93B3DD, 0xDCAA72,
                      0xDFEAF5, 0xCAD9EC, 0xFDEEB9, 0x1E1E1E, 0x000000, 0x1A0000, 0xAEC6E1},
  /* rsWindows7 */ {0xDEE8F5, 0xECF1F9, 0xEAF0F9, 0xEAF0F9, 0xFBFDFF, 0xECF5FC, 0x9FAEC2, 0xBDC8D5, 0xFFB700, 0xFFFFFF,
                    0xF0F4FB, 0xFFFEFC, 0x1E395B, 0x1E395B, 0x1E395B, 0xDFE9F5},
  /* rsSymphony */ {0x4E86A7, 0x5B92B3, 0xA4C9DF, 0x88B0C8, 0xDBE4EE, 0xBDD8E8, 0x455F70, 0x455F70, 0x455F70, 0xE3EAF2,
                    0x7CA8C2, 0xBECDD8, 0xE4EBED, 0x0A1012, 0x0E1416, 0x5C7E95},
  /* rsWindows10 */ {0xDEE8F5, 0xECF1F9, 0xEAF0F9, 0xEAF0F9, 0xFBFDFF, 0xECF5FC, 0x9FAEC2, 0xBDC8D5, 0xFFB700, 0xFFFFFF,
                     0xF0F4FB, 0xFFFEFC, 0x1E395B, 0x1E395B, 0x1E395B, kKeep},
  /* rsFlatGray */ {0xCDCDCD, 0xCDCDCD, 0xDADADA, 0xDADADA, 0xF0F0F0, 0xF0F0F0, 0xADAEB0, 0xADAEB0, 0xADAEB0, 0xDADADA,
                    0xCDCDCD, 0xDADADA, 0x000000, 0x000000, 0x000000, 0xF1F1F1},
  /* rsFlatBlue */ {0xB6D6EE, 0xB6D6EE, 0xCDE6F7, 0xCDE6F7, 0xCDE6F7, 0xCDE6F7, 0xADAEB0, 0xADAEB0, 0xADAEB0, 0xCDE6F7,
                    0xB6D6EE, 0xCDE6F7, 0x1663A7, 0x1663A7, 0x1663A7, 0xF1F1F1},
};

} // namespace

void TKSWRibbonTabsColors::SetTabsColors(TKSWRibbonStyle style)
{
  for (int i = 0; i < kCount; ++i)
    if (kSets[style][i] != kKeep)
      this->*kMembers[i] = QColor::fromRgb(kSets[style][i]);
}

bool TKSWRibbonTabsColors::operator==(const TKSWRibbonTabsColors &other) const
{
  // Goes through the same member table as SetTabsColors and returns false at the first colour that
  // differs.
  for (const Member member : kMembers)
    if (this->*member != other.*member)
      return false;
  return true;
}
