#pragma once
// The settings dialog: the currency unit shown beside amounts.

#include <QDialog>

class QLabel;
class QPushButton;
class TKSWDsgComboBox;

class TDLG_Einstellungen : public QDialog {
  Q_OBJECT
public:
  explicit TDLG_Einstellungen(QWidget *AOwner);

  QLabel *Label_Waehrung = nullptr;
  TKSWDsgComboBox *ComboBox_Waehrung = nullptr;
  QPushButton *Button3 = nullptr;
  QPushButton *Button_OK = nullptr;
  QPushButton *Button_Cancel = nullptr;

  void Button_OKClick();
};
