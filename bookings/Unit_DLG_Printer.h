#pragma once
// The printer choice before every print command: the system's printers in the system's order, the
// printer used last proposed, its own settings dialog on request. Only "Drucken" writes the
// program's printer index it was given.

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QPushButton;
class TKSWDsgComboBox;

class TDLG_Printer : public QDialog {
  Q_OBJECT
public:
  // printerIndex: the program's printer choice, proposed here and set by "Drucken".
  TDLG_Printer(QWidget *AOwner, const QString &ATitle, int &printerIndex);

  QLabel *Image_Title;
  QLabel *Label_Title;
  QLabel *Label_Info;
  TKSWDsgComboBox *ComboBox_Printer;
  QPushButton *Button_Setup;
  QPushButton *Button_Print;
  QPushButton *Button_Cancel;
  QTimer Timer1;

  void Button_PrintClick();
  void Button_SetupClick();
  void Timer1Timer();

  // Runs the printer's own settings dialog; replaceable so tests need no real dialog, an empty
  // handler restores Qt's page set-up dialog. Returns whether a dialog could be shown.
  static std::function<bool(QWidget *owner, class QPrinter *printer)> SetupHandler;

private:
  int &FPrinterIndex;
};
