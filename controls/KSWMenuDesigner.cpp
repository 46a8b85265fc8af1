/*
 * Gives the 28 scheme colours fixed indices so they can be looped over. It fills a colour set from
 * one of seven built-in scheme rows, and it sets which index ranges menu bars, pop-up menus and
 * tool bars take over. A designer holds the current design and colours. Loading a scheme or
 * setting colours replaces all 28 colours and then runs Changed, which calls each registered
 * ticket and then the designer's own OnChange. The ticket list stores raw pointers that Changed
 * calls through, so a ticket has to be removed with DeleteChangeEvent before it is destroyed.
 */
#include "KSWMenuDesigner.h"

namespace {

using Member = QColor TMenuColors::*;

// At(i), Name(i) and kSchemes[d][i] all use the same index, so this table, kNames, each scheme row
// and TMenuColors::Index must keep one order; adding a colour means extending all of them and
// Count.
constexpr Member kMembers[TMenuColors::Count] = {
  &TMenuColors::GutterColor, &TMenuColors::LineColor, &TMenuColors::ItemBackColor, &TMenuColors::ItemFontColor,
  &TMenuColors::ItemHintColor, &TMenuColors::ItemFontDisabled,
  &TMenuColors::ItemHoverColor1, &TMenuColors::ItemHoverColor2, &TMenuColors::ItemHoverColor3,
  &TMenuColors::ItemHoverColor4, &TMenuColors::ItemHoverFrame,
  &TMenuColors::ItemDownColor1, &TMenuColors::ItemDownColor2, &TMenuColors::ItemDownColor3,
  &TMenuColors::ItemDownColor4, &TMenuColors::ItemDownFrame,
  &TMenuColors::MenuBackColor, &TMenuColors::MenuFontColor, &TMenuColors::MenuHoverFontColor,
  &TMenuColors::MenuFrameColor, &TMenuColors::MenuHoverColor1, &TMenuColors::MenuHoverColor2,
  &TMenuColors::MenuHoverFrame, &TMenuColors::ToolBarBackColor, &TMenuColors::ToolBarFrame,
  &TMenuColors::CheckedFrame, &TMenuColors::CheckedColor, &TMenuColors::CheckedArrow,
};

// The same order as kMembers, so Name(TMenuColors::iItemHoverFrame) yields "ItemHoverFrame".
const char *const kNames[TMenuColors::Count] = {
  "GutterColor", "LineColor", "ItemBackColor", "ItemFontColor", "ItemHintColor", "ItemFontDisabled",
  "ItemHoverColor1", "ItemHoverColor2", "ItemHoverColor3", "ItemHoverColor4", "ItemHoverFrame",
  "ItemDownColor1", "ItemDownColor2", "ItemDownColor3", "ItemDownColor4", "ItemDownFrame",
  "MenuBackColor", "MenuFontColor", "MenuHoverFontColor", "MenuFrameColor",
  "MenuHoverColor1", "MenuHoverColor2", "MenuHoverFrame", "ToolBarBackColor", "ToolBarFrame",
  "CheckedFrame", "CheckedColor", "CheckedArrow",
};

// One row per scheme, the colours in the order of TMenuColors.
constexpr QRgb kSchemes[7][TMenuColors::Count] = {
  /* mdBLUE */ {0xEFEFEF, 0xC6C7C6, 0xFFFBFF, 0x00156E, 0x4C4D4F, 0x8D8D8D, 0xFFFDE8, 0xFFE395, 0xFFD84C, 0xFFE69D,
                0xCEBB89, 0xFBB172, 0xEC8540, 0xE15A0B, 0xFC9F4C, 0x7A6544, 0xBAD0EB, 0x00156E, 0x00156E, 0x868686,
                0xFFF4C8, 0xFFDC79, 0xFFBD69, 0xDFE9F5, 0x7EA2CE, 0xF29536, 0xFDE999, 0x30337A},
  /* mdSILVER */ {0xDDE2E5, 0xC6C7C6, 0xEFF1F0, 0x000002, 0x6B6C6E, 0x808183, 0xEBECEE, 0xD5DADD, 0xC0C7CF, 0xDADFE2,
                  0x959796, 0xBDC6CD, 0xA2AEB9, 0x8F9CA9, 0xBFC7CE, 0x7C8A96, 0x464646, 0xFFFFFF, 0x000002, 0x464646,
                  0xF5F6F8, 0xCDD0D5, 0x77787A, 0xDDE2E5, 0x9FA9AF, 0x808090, 0xDFDFE3, 0x404051},
  /* mdSAND */ {0xDEDAC7, 0x668E74, 0xEBE9E2, 0x000000, 0x494841, 0x808080, 0xDBEBE2, 0xC2DFCE, 0xBADBC8, 0xD2E7DB,
                0x668E74, 0xDEDAC7, 0xDEDAC7, 0xDEDAC7, 0xDEDAC7, 0x668E74, 0xEBE9E2, 0x000000, 0x000000, 0x668E74,
                0xE6E2D2, 0xCBC4A5, 0x668E74, 0xEBE9E2, 0x668E74, 0x668E74, 0xDEDAC7, 0x000000},
  /* mdFLAT */ {0xEFEFEF, 0xC6C7C6, 0xFFFBFF, 0x00156E, 0x282828, 0x8D8D8D, 0xC0DCF3, 0xC0DCF3, 0xC0DCF3, 0xC0DCF3,
                0xC0DCF3, 0x91C9F7, 0x91C9F7, 0x91C9F7, 0x91C9F7, 0x91C9F7, 0xDFE9F5, 0x00156E, 0x0A0A0A, 0x868686,
                0xC0DCF3, 0xC0DCF3, 0xC0DCF3, 0xDFE9F5, 0x7EA2CE, 0x7EA2CE, 0xDFE9F5, 0x00156E},
  /* mdMODERN */ {0xF1F1F1, 0xDADADA, 0xFFFBFF, 0x000000, 0x646464, 0x8D8D8D, 0xDADADA, 0xDADADA, 0xDADADA, 0xDADADA,
                  0xDADADA, 0xCDCDCD, 0xCDCDCD, 0xCDCDCD, 0xCDCDCD, 0xCDCDCD, 0xFFFFFF, 0x000000, 0x000000, 0xDADADA,
                  0xDADADA, 0xDADADA, 0xDADADA, 0xF1F1F1, 0xCDCDCD, 0xCDCDCD, 0xF1F1F1, 0x333333},
  /* mdOFFICE */ {0xF1F1F1, 0xDADADA, 0xFFFBFF, 0x000000, 0x646464, 0x8D8D8D, 0xD5E1F0, 0xD5E1F0, 0xD5E1F0, 0xD5E1F0,
                  0xD5E1F0, 0xBFD2E8, 0xBFD2E8, 0xBFD2E8, 0xBFD2E8, 0xBFD2E8, 0xFFFFFF, 0x000000, 0x000000, 0xDADADA,
                  0xD5E1F0, 0xD5E1F0, 0xD5E1F0, 0xF1F1F1, 0xBFD2E8, 0xBFD2E8, 0xF1F1F1, 0x333333},
  /* mdWINDOWS10 */ {0xF1F1F1, 0xD5D5D5, 0xF1F1F1, 0x2B2B2B, 0x5E5E5E, 0xD5D5D5, 0xFECB6F, 0xFECB6F, 0xFECB6F,
                     0xFECB6F, 0xFECB6F, 0xFFA500, 0xFFA500, 0xFFA500, 0xFFA500, 0xFFA500, 0xF1F1F1, 0x2B2B2B,
                     0x2B2B2B, 0xD5D5D5, 0xF1F1F1, 0xF1F1F1, 0xF1F1F1, 0xF1F1F1, 0x2B2B2B, 0x2B2B2B, 0xF1F1F1,
                     0x2B2B2B},
};

} // namespace

// Neither overload checks bounds; index must lie in 0..Count-1.
QColor &TMenuColors::At(int index) { return this->*kMembers[index]; }
const QColor &TMenuColors::At(int index) const { return this->*kMembers[index]; }
const char *TMenuColors::Name(int index) { return kNames[index]; }

// Both ends are included, so CopyRange(src, 0, 10) copies 11 colours; with first > last nothing is
// copied.
void TMenuColors::CopyRange(const TMenuColors &source, int first, int last)
{
  for (int i = first; i <= last; ++i)
    At(i) = source.At(i);
}

// Compares all 28 colours with QColor's own equality, so two equal-looking colours held in
// different colour specs count as different.
bool TMenuColors::operator==(const TMenuColors &other) const
{
  for (int i = 0; i < Count; ++i)
    if (At(i) != other.At(i))
      return false;
  return true;
}

// The enum value picks the row directly, so mdBLUE (0) reads row 0 and mdWINDOWS10 (6) reads row
// 6. The rows are written without an alpha byte, and QColor::fromRgb ignores alpha, so every
// scheme colour comes out opaque.
TMenuColors MenuSchemeColors(TMenuDesign design)
{
  TMenuColors colors;
  for (int i = 0; i < TMenuColors::Count; ++i)
    colors.At(i) = QColor::fromRgb(kSchemes[design][i]);
  return colors;
}

// Indices 0-10 (gutter through item hover frame), 16-22 (menu bar colours) and 25-27 (check box
// colours), 21 colours in all. The item down colours and the tool bar colours are left as they
// are.
void CopyMainMenuColors(TMenuColors &target, const TMenuColors &source)
{
  target.CopyRange(source, TMenuColors::iGutterColor, TMenuColors::iItemHoverFrame);
  target.CopyRange(source, TMenuColors::iMenuBackColor, TMenuColors::iMenuHoverFrame);
  target.CopyRange(source, TMenuColors::iCheckedFrame, TMenuColors::iCheckedArrow);
}

// Indices 0-10 and 25-27, 14 colours; pop-ups take no menu bar or tool bar colours.
void CopyPopupMenuColors(TMenuColors &target, const TMenuColors &source)
{
  target.CopyRange(source, TMenuColors::iGutterColor, TMenuColors::iItemHoverFrame);
  target.CopyRange(source, TMenuColors::iCheckedFrame, TMenuColors::iCheckedArrow);
}

// Two single colours, indices 5-15 (disabled font through item down frame, 11 colours) and the two
// tool bar colours, 15 in all; the gutter, item background and hint colours are not taken.
void CopyToolBarColors(TMenuColors &target, const TMenuColors &source)
{
  target.LineColor = source.LineColor;
  target.ItemFontColor = source.ItemFontColor;
  target.CopyRange(source, TMenuColors::iItemFontDisabled, TMenuColors::iItemDownFrame);
  target.ToolBarBackColor = source.ToolBarBackColor;
  target.ToolBarFrame = source.ToolBarFrame;
}

// FMenuDesign already defaults to mdBLUE, so design and colours agree from the start; no tickets
// exist yet, so nothing is notified.
TKSWMenuDesigner::TKSWMenuDesigner(QObject *AOwner)
  : QObject(AOwner), FMenuColors(MenuSchemeColors(mdBLUE))
{
}

// Reloads even when value equals the current design, which drops colours set through SetMenuColors
// and notifies every ticket.
void TKSWMenuDesigner::SetMenuDesign(TMenuDesign value)
{
  LoadScheme(value);
}

// Leaves FMenuDesign untouched, so MenuDesign() can name a scheme whose colours are no longer in
// use; tickets are notified even when value equals the current colours.
void TKSWMenuDesigner::SetMenuColors(const TMenuColors &value)
{
  FMenuColors = value;
  Changed();
}

void TKSWMenuDesigner::LoadScheme(TMenuDesign design)
{
  FMenuDesign = design;
  FMenuColors = MenuSchemeColors(design);
  Changed();
}

// Null and already registered tickets are ignored, so a ticket is called at most once per change.
void TKSWMenuDesigner::AddChangeEvent(TEventChange *ticket)
{
  if (ticket && !FTickets.contains(ticket))
    FTickets.append(ticket);
}

// Removing a ticket that was never added does nothing.
void TKSWMenuDesigner::DeleteChangeEvent(TEventChange *ticket)
{
  FTickets.removeAll(ticket);
}

void TKSWMenuDesigner::Changed()
{
  // A handler may unregister tickets (its own or others'); only tickets still registered are called.
  const QList<TEventChange *> tickets = FTickets;
  // Tickets added by a handler during this loop are not in the snapshot and are first called on
  // the next change.
  for (TEventChange *ticket : tickets)
    if (FTickets.contains(ticket) && ticket->OnChange)
      ticket->OnChange();
  // Runs last, after every consumer has copied its colours.
  if (OnChange)
    OnChange();
}
