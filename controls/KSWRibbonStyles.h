#pragma once
// Colour sets of the ribbon tab strip.

#include <QColor>

enum TKSWRibbonStyle { rsSilver, rsBlack, rsOffice2010, rsWindows7, rsSymphony, rsWindows10, rsFlatGray, rsFlatBlue };

struct TKSWRibbonTabsColors {
  QColor TabInactive1, TabInactive2, TabHover1, TabHover2, TabActive1, TabActive2;
  QColor TabFrameActive, TabFrameInactive, TabFrameHover;
  QColor TabInnerFrameActive, TabInnerFrameInactive, TabInnerFrameHover;
  QColor TabInactiveFont, TabActiveFont, TabHoverFont;
  QColor TabBackColor;

  TKSWRibbonTabsColors() { SetTabsColors(rsSilver); }
  // Loads the set of the style. rsWindows10 takes the colours of rsWindows7 but leaves TabBackColor.
  void SetTabsColors(TKSWRibbonStyle style);
  void AssignTo(TKSWRibbonTabsColors &target) const { target = *this; }
  bool operator==(const TKSWRibbonTabsColors &other) const;
  bool operator!=(const TKSWRibbonTabsColors &other) const { return !(*this == other); }
};
