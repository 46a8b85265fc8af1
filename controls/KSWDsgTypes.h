#pragma once
// Enumerations shared by the styled standard controls (edits, lists, grids, panels, check boxes).

// Text alignment of edits, list boxes and list views.
enum TDsgAlign { daLeft, daCenter, daRight };

// Colour scheme of lists, grids and list views.
enum TDSGStyle { dsStandard, dsWindows7, dsFlat, dsWindows10, dsModern };

// How a list-view column compares its texts when sorted.
enum TSortStyle { sAlphaNum, sNumeric, sDateTime };

// Colour set of a gradient caption panel; gsDEFAULT uses the panel's own colours.
enum TGradStyle {
  gsBLUE, gsYELLOW, gsGREEN, gsRED, gsGRAY, gsSILVER,
  gsSAPHIR, gsDARKBLUE, gsORANGE, gsDARKGREEN, gsDARKGRAY, gsDEFAULT
};

// Direction of a caption panel's gradient.
enum TGradOrientation { goLeftToRigth, goRightToLeft, goTopToBottom, goBottomToTop };

// Caption alignment of a caption panel.
enum TOrientation { oLeft, oCenter, oRight };

// Look of the square check box.
enum TStyle { sBLUE, sGRAY, sFLATBLUE, sFLATGRAY, sWin10 };

// Mark of the square check box when checked.
enum TCheckSymbol { sCross, sHook };
