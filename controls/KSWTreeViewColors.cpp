/*
 * Fills the tree view colours with their defaults and compares two colour sets across all five
 * fields.
 */
#include "KSWTreeViewColors.h"

void TTreeViewColors::SetDefaultColors()
{
  Selected1 = QColor(0xDFE8F0);
  Selected2 = QColor(0xC5D6E4);
  Focused1 = QColor(0xCFE3F4);
  Focused2 = QColor(0xAFD1EC);
  BorderColor = QColor(0x8AA4B4);
}

bool TTreeViewColors::operator==(const TTreeViewColors &o) const
{
  return Selected1 == o.Selected1 && Selected2 == o.Selected2 && Focused1 == o.Focused1 &&
         Focused2 == o.Focused2 && BorderColor == o.BorderColor;
}
