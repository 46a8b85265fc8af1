#pragma once
// Answers the program's printer choice from a test. Header only, for tests that link the controls
// library, where the dialog lives beside the combo box it shows.

#include "KSWDsgComboBox.h"
#include "TestModal.h"
#include "Unit_DLG_Printer.h"

#include <QPushButton>
#include <functional>

// Answers the next modal printer dialog: presses "Drucken" (or "Abbrechen"). With title, notes the
// dialog's title, which the test checks once the dialog is gone; meanwhile runs whatever the user or
// the system does while the dialog is open.
inline void AnswerPrinterDialog(bool print, QString *title = nullptr,
                                const std::function<void(TDLG_Printer *)> &meanwhile = {})
{
  WhenModal<TDLG_Printer>([print, title, meanwhile](TDLG_Printer *dlg) {
    if (title)
      *title = dlg->windowTitle();
    if (meanwhile)
      meanwhile(dlg);
    (print ? dlg->Button_Print : dlg->Button_Cancel)->click();
  });
}

// Chooses the entry of that printer in the dialog's list, as a click on it does.
inline void ChoosePrinter(TDLG_Printer *dlg, const QString &name)
{
  dlg->ComboBox_Printer->setCurrentIndex(dlg->ComboBox_Printer->findText(name));
}
