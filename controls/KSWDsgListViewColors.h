#pragma once
// Colours of the string grid and the list view: the list colours plus four header colours.

#include "KSWDsgListColors.h"

class TListViewColors : public TListColors {
public:
  explicit TListViewColors(TDSGStyle style = dsStandard);

  // Header cells: upper part HeaderColor1 -> 2, lower part HeaderColor3 -> 4.
  QColor HeaderColor1, HeaderColor2, HeaderColor3, HeaderColor4;

  void SetStyle(TDSGStyle style) override;

  bool operator==(const TListViewColors &o) const;
  bool operator!=(const TListViewColors &o) const { return !(*this == o); }
};
