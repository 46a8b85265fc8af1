/*
 * Declares the password setup dialog. Its widgets are public members built by the constructor.
 * Button_OKClick checks both fields and the switch before saving through FSQLConnection, a
 * borrowed connection that must stay open while the dialog runs.
 */
#pragma once
// Setting up the password protection of the open asset book.

#include <QDialog>

class Database;
class QLabel;
class QPushButton;
class TDialogTitle;
class TKSWDsgLabeledEdit;
class TVistaQuadCheckBox;

class TDLG_Logindaten : public QDialog {
  Q_OBJECT
public:
  TDLG_Logindaten(QWidget *AOwner, Database *aSQLConnection);

  TDialogTitle *Panel_Titel = nullptr;
  TKSWDsgLabeledEdit *Edit_Passwort = nullptr;
  TKSWDsgLabeledEdit *Edit_Passwort_Check = nullptr;
  TVistaQuadCheckBox *CheckBox_ShowPasswort = nullptr;
  TVistaQuadCheckBox *CheckBox_Aktiv = nullptr;
  QLabel *Label_Hinweis = nullptr;
  QPushButton *Button_Help = nullptr;
  QPushButton *Button_OK = nullptr;
  QPushButton *Button_Cancel = nullptr;

  void Button_OKClick();
  void CheckBox_ShowPasswortClick();

private:
  Database *FSQLConnection;
};
