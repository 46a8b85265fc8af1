/*
 * Declares the prompt with its widgets as public members set by the constructor. FSQLConnection is
 * only borrowed for CheckPassword and must stay valid while the dialog runs.
 */
#pragma once
// The password prompt shown when a protected asset book is opened.

#include <QDialog>

class Database;
class QLabel;
class QPushButton;
class TDialogTitle;
class TKSWDsgLabeledEdit;
class TVistaQuadCheckBox;

class TDLG_Login : public QDialog {
  Q_OBJECT
public:
  TDLG_Login(QWidget *AOwner, Database *aSQLConnection);

  TDialogTitle *Panel_Titel = nullptr;
  QLabel *Label1 = nullptr;
  TKSWDsgLabeledEdit *Edit_Passwort = nullptr;
  TVistaQuadCheckBox *CheckBox_ShowPasswort = nullptr;
  QPushButton *Button_OK = nullptr;
  QPushButton *Button_Cancel = nullptr;

  void Button_OKClick();
  void CheckBox_ShowPasswortClick();

private:
  Database *FSQLConnection;
};
