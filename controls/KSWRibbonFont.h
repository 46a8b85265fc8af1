#pragma once
// Font of the ribbon tabs: a name and a size in points.

#include <QFont>
#include <QString>

enum TKSWRibbonFontStyle { rfsSystem, rfsStandard, rfsLarge, rfsDefault };

class TKSWRibbonFont {
public:
  TKSWRibbonFont();   // the system's menu font

  QString Name;
  int Size = 9;

  // rfsSystem: the system menu font; rfsStandard: "Tahoma" 8; rfsLarge: "Tahoma" 10; rfsDefault: unchanged.
  void SetFontStyle(TKSWRibbonFontStyle style);
  // The font to draw with; fonts missing on this system fall back to the nearest installed sans font.
  QFont ToFont(bool bold = false) const;
  bool operator==(const TKSWRibbonFont &other) const { return Name == other.Name && Size == other.Size; }
  bool operator!=(const TKSWRibbonFont &other) const { return !(*this == other); }
};
