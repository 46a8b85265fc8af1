#pragma once
// The shell of the program's fixed-size dialogs: one window frame, a size the user cannot change,
// the house font (Arial at 13 pixels, the metrics the dialogs were laid out in) and the place in the
// middle of the owner's screen.

#include <QSize>

class QColor;
class QFont;
class QWidget;

enum class TDialogFrame {
  Standard,   // title bar with a close button
  NoClose,    // title bar only: the dialog is left through its own buttons
  Frameless,  // the dialog draws its own frame
  Notice,     // frameless, above the program's windows, for a note while work runs
};

void SetupFixedDialog(QWidget *dialog, QSize size, TDialogFrame frame = TDialogFrame::Standard);
// The font the shell gives a dialog, for parts that derive their own from it.
QFont DialogFont();

// The look of the print dialogs, which keep their own frame and size: Arial at 10 points on a plain
// background of the given colour.
void SetupDialogLook(QWidget *dialog, const QColor &background);
