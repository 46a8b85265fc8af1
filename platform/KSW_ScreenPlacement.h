#pragma once
// Where the program's dialogs appear: in the middle of the screen, not over their owner.

class QWidget;

// Moves a window of its final size to the middle of the available area of the screen its owner is
// on (the primary screen without an owner); a window larger than that area starts at its top-left
// corner. Called before the window is shown, so Qt does not centre it over its owner instead.
void CenterOnScreen(QWidget *window);
