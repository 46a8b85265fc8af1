#pragma once
// The settings dialog: the currency unit shown beside amounts.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TKSWDsgComboBox;

class TDLG_Einstellungen : public QDialog {
  Q_OBJECT
public:
  // waehrung: the currency unit shown selected; "Übernehmen" leaves the choice in Waehrung().
  TDLG_Einstellungen(QWidget *AOwner, const QString &waehrung);
  QString Waehrung() const { return FWaehrung; }

  QLabel *Label_Waehrung = nullptr;
  TKSWDsgComboBox *ComboBox_Waehrung = nullptr;
  QPushButton *Button3 = nullptr;
  QPushButton *Button_OK = nullptr;
  QPushButton *Button_Cancel = nullptr;

  void Button_OKClick();

private:
  QString FWaehrung;
};
