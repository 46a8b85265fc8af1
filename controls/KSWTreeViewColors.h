#pragma once
// Colours of the styled tree view: selection bars with and without focus, and the border.

#include <QColor>

class TTreeViewColors {
public:
  TTreeViewColors() { SetDefaultColors(); }

  QColor Selected1, Selected2;  // selected node, tree without focus
  QColor Focused1, Focused2;    // selected node, tree with focus
  QColor BorderColor;

  void SetDefaultColors();

  bool operator==(const TTreeViewColors &o) const;
  bool operator!=(const TTreeViewColors &o) const { return !(*this == o); }
};
