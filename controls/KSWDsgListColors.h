#pragma once
// Colours of the owner-drawn list box: row bars, selection bars, lines and alternate rows.

#include "KSWDsgTypes.h"

#include <QColor>

class TListColors {
public:
  explicit TListColors(TDSGStyle style = dsStandard);
  virtual ~TListColors() = default;
  TListColors(const TListColors &) = default;
  TListColors &operator=(const TListColors &) = default;

  QColor BarColor1, BarColor2;        // normal rows
  QColor BarSelected1, BarSelected2;  // selected row, list without focus
  QColor BarFocused1, BarFocused2;    // selected row, list with focus
  QColor LineColor, LineFocused;
  QColor ModsColor1, ModsColor2;      // alternate rows

  TDSGStyle Style() const { return FStyle; }
  // Loads the colour set of the style.
  virtual void SetStyle(TDSGStyle style);

  bool operator==(const TListColors &o) const;
  bool operator!=(const TListColors &o) const { return !(*this == o); }

protected:
  TDSGStyle FStyle = dsStandard;
};
