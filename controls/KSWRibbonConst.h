#pragma once
// Measures of the ribbon tab strip.

#include <QColor>

namespace KSWRibbon {
constexpr int StripHeight = 25;        // height of the strip; tab panels start below it
constexpr int StripLineY = 24;         // line under the tabs
constexpr int DefaultWidth = 400;
constexpr int FirstTabLeft = 5;
constexpr int TabGap = 2;
constexpr int ActiveTabTop = 1;
constexpr int ActiveTabHeight = 24;
constexpr int InactiveTabTop = 3;
constexpr int InactiveTabHeight = 22;
constexpr int TabTextPadding = 10;     // added to the caption's width
constexpr int SymbolGap = 4;           // between symbol and caption
constexpr int SymbolTop = 3;
inline QColor BackColor() { return QColor(0xF0, 0xF0, 0xF0); }
inline QColor PanelColor() { return QColor(0xF0, 0xF0, 0xF0); }
inline QColor PanelFrameColor() { return QColor(0xAE, 0xAE, 0xAE); }
} // namespace KSWRibbon
