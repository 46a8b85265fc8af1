#include "Unit_DLG_Logindaten.h"

#include "KSWDsgLabeledEdit.h"
#include "Unit_DialogParts.h"
#include "Unit_Func_Msg.h"
#include "Unit_Login.h"
#include "VistaQuadCheckBox.h"

#include <QLabel>
#include <QPushButton>

TDLG_Logindaten::TDLG_Logindaten(QWidget *AOwner, Database *aSQLConnection)
  : QDialog(AOwner), FSQLConnection(aSQLConnection)
{
  setWindowTitle(QStringLiteral("Passwortschutz"));
  setFixedSize(401, 305);
  Panel_Titel = new TDialogTitle(QStringLiteral("Passwortschutz einrichten"), this);
  Panel_Titel->setGeometry(0, 0, 401, 57);
  Edit_Passwort = new TKSWDsgLabeledEdit(this);
  Edit_Passwort->EditLabel()->setText(QStringLiteral("Passwort:"));
  Edit_Passwort->setGeometry(20, 90, 361, 28);
  Edit_Passwort_Check = new TKSWDsgLabeledEdit(this);
  Edit_Passwort_Check->EditLabel()->setText(QStringLiteral("Passworteingabe wiederholen:"));
  Edit_Passwort_Check->setGeometry(20, 148, 361, 28);
  for (TKSWDsgLabeledEdit *edit : {Edit_Passwort, Edit_Passwort_Check}) {
    edit->setMaxLength(20);
    edit->PlaceLabel();
    SetPasswordVisible(edit, false);
  }
  CheckBox_ShowPasswort = new TVistaQuadCheckBox(QStringLiteral("Passwort sichtbar machen"), this);
  CheckBox_ShowPasswort->move(20, 190);
  CheckBox_Aktiv = new TVistaQuadCheckBox(QStringLiteral("Passwortschutz aktivieren"), this);
  CheckBox_Aktiv->move(20, 214);
  Button_Help = new QPushButton(QStringLiteral("Hilfe"), this);
  Button_Help->setGeometry(20, 260, 86, 27);
  Button_OK = new QPushButton(QStringLiteral("Übernehmen"), this);
  Button_OK->setGeometry(200, 260, 86, 27);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  Button_Cancel->setGeometry(295, 260, 86, 27);
  connect(Button_Help, &QPushButton::clicked, this, [] { ShowHelp(1007); });
  connect(Button_OK, &QPushButton::clicked, this, &TDLG_Logindaten::Button_OKClick);
  connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(CheckBox_ShowPasswort, &TVistaQuadCheckBox::clicked, this, &TDLG_Logindaten::CheckBox_ShowPasswortClick);

  // The stored password cannot be shown; only the switch is loaded.
  CheckBox_Aktiv->SetChecked(IsPasswordSwitchOn(*FSQLConnection) && HasStoredPassword(*FSQLConnection));
}

void TDLG_Logindaten::CheckBox_ShowPasswortClick()
{
  SetPasswordVisible(Edit_Passwort, CheckBox_ShowPasswort->Checked());
  SetPasswordVisible(Edit_Passwort_Check, CheckBox_ShowPasswort->Checked());
}

void TDLG_Logindaten::Button_OKClick()
{
  const QString password = Edit_Passwort->text();
  const QString repetition = Edit_Passwort_Check->text();
  const bool active = CheckBox_Aktiv->Checked();
  // Switch on with both fields left empty keeps a password stored earlier.
  const bool keep = active && password.isEmpty() && repetition.isEmpty() && HasStoredPassword(*FSQLConnection);
  if (active && !keep) {
    if (password.trimmed().isEmpty()) {
      ShowError(QStringLiteral("Bitte geben Sie das Passwort ein!"));
      return;
    }
    if (password.trimmed() != repetition.trimmed()) {
      ShowError(QStringLiteral("Die Passwort-Eingaben müssen identisch sein!"));
      return;
    }
  }
  if (SavePassword(*FSQLConnection, password, active, keep))
    accept();
  else
    ShowError(QStringLiteral("Fehler beim Speichern der Logindaten!"));
}
