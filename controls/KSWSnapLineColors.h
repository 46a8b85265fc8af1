#pragma once
// Colour sets of the snap line.

#include <QColor>

enum TSnapLineStyle { slStandard, slWindows7, slFlat, slFlatBlue, slModern };

struct TSnapLineColors {
  QColor StartColor, EndColor;             // gradient of the bar
  QColor HoverStartColor, HoverEndColor;   // gradient under the mouse
  QColor ArrowColor, ArrowHoverColor;
  QColor CaptionBackColor;
  QColor LineColor;                        // edge lines
  QColor FontColor;
  TSnapLineStyle Style = slStandard;

  TSnapLineColors() { SetStyle(slStandard); }
  // Loads the colour set of the style.
  void SetStyle(TSnapLineStyle style);
  bool operator==(const TSnapLineColors &other) const;
  bool operator!=(const TSnapLineColors &other) const { return !(*this == other); }
};
