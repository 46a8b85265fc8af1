/*
 * Asks for the password of a protected book. The constructor builds a masked field limited to 20
 * characters and a checkbox that unmasks it. Button_OKClick checks the entry with CheckPassword on
 * the given connection and accepts on a match.
 */
#include "Unit_DLG_Login.h"

#include "KSW_DialogShell.h"
#include "KSWDsgLabeledEdit.h"
#include "Unit_BusyCursor.h"
#include "Unit_CommandGuard.h"
#include "Unit_DialogParts.h"
#include "Unit_Func_Msg.h"
#include "Unit_Login.h"
#include "VistaQuadCheckBox.h"

#include <QLabel>
#include <QPushButton>

TDLG_Login::TDLG_Login(QWidget *AOwner, Database *aSQLConnection)
  : QDialog(AOwner), FSQLConnection(aSQLConnection)
{
  setWindowTitle(QStringLiteral("Tallivo"));
  SetupFixedDialog(this, QSize(401, 273), TDialogFrame::NoClose);
  Panel_Titel = new TDialogTitle(QStringLiteral("Passwortgeschütztes Vermögensbuch"), this);
  Panel_Titel->setGeometry(0, 0, 401, 57);
  Label1 = new QLabel(QStringLiteral("Bitte geben Sie das Passwort ein, um die Datenbank zu öffnen."), this);
  Label1->setWordWrap(true);
  Label1->setGeometry(20, 68, 361, 36);
  Edit_Passwort = new TKSWDsgLabeledEdit(this);
  Edit_Passwort->EditLabel()->setText(QStringLiteral("Passwort:"));
  Edit_Passwort->setMaxLength(20);
  Edit_Passwort->setGeometry(20, 130, 361, 28);
  Edit_Passwort->PlaceLabel();
  SetPasswordVisible(Edit_Passwort, false);
  CheckBox_ShowPasswort = new TVistaQuadCheckBox(QStringLiteral("Passwort sichtbar machen"), this);
  CheckBox_ShowPasswort->move(20, 170);
  Button_OK = new QPushButton(QStringLiteral("OK"), this);
  Button_OK->setGeometry(200, 226, 86, 27);
  Button_OK->setDefault(true);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  Button_Cancel->setGeometry(295, 226, 86, 27);
  connect(Button_OK, &QPushButton::clicked, this, Guarded(this, &TDLG_Login::Button_OKClick));
  connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(CheckBox_ShowPasswort, &TVistaQuadCheckBox::clicked, this, &TDLG_Login::CheckBox_ShowPasswortClick);
  Edit_Passwort->setFocus();
}

void TDLG_Login::CheckBox_ShowPasswortClick()
{
  SetPasswordVisible(Edit_Passwort, CheckBox_ShowPasswort->Checked());
}

// FSQLConnection is dereferenced without a check, so the caller must pass a valid connection.
void TDLG_Login::Button_OKClick()
{
  bool matches = false;
  {
    // The check is slow on purpose (about a second).
    TBusyCursor busy;
    // The busy cursor lives only in this block, so it is gone before any error box appears.
    matches = CheckPassword(*FSQLConnection, Edit_Passwort->text());
  }
  // A wrong password shows the error and leaves the dialog open, with the field still filled, for
  // another try.
  if (matches)
    accept();
  else
    ShowError(QStringLiteral("Bitte geben Sie ein gültiges Passwort ein!"));
}
