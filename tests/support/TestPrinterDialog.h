#pragma once
// Answers the program's printer choice from a test. Header only: only tests that link the bookings
// library, which owns the dialog, include it.

#include "Unit_DLG_Printer.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// Answers the next modal printer dialog: presses "Drucken" (or "Abbrechen"). With title, notes the
// dialog's title, which the test checks once the dialog is gone.
inline void AnswerPrinterDialog(bool print, QString *title = nullptr)
{
  QTimer::singleShot(0, [print, title]() {
    auto *dlg = qobject_cast<TDLG_Printer *>(QApplication::activeModalWidget());
    if (!dlg) {
      AnswerPrinterDialog(print, title);
      return;
    }
    if (title)
      *title = dlg->windowTitle();
    (print ? dlg->Button_Print : dlg->Button_Cancel)->click();
  });
}
