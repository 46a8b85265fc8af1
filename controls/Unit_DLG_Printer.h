#pragma once
// The printer choice before every print command: the system's printers in the system's order, the
// printer used last proposed, its own settings dialog on request. Only "Drucken" writes the
// program's printer choice it was given: the chosen printer's name and its position.

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QPushButton;
class TKSWDsgComboBox;
struct TProgramValues;

class TDLG_Printer : public QDialog {
  Q_OBJECT
public:
  // values: PrinterName and PrinterIndex, the program's printer choice, proposed here and set by "Drucken".
  TDLG_Printer(QWidget *AOwner, const QString &ATitle, TProgramValues &values);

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
  TProgramValues &FValues;
  bool FListed = true;  // the print system answered with its list
};
