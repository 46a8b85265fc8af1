#include "Unit_DLG_Logindaten.h"

#include "KSW_DialogShell.h"
#include "KSWDsgLabeledEdit.h"
#include "Unit_BusyCursor.h"
#include "Unit_CommandGuard.h"
#include "Unit_DialogParts.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Login.h"
#include "VistaQuadCheckBox.h"

#include <QLabel>
#include <QPushButton>

TDLG_Logindaten::TDLG_Logindaten(QWidget *AOwner, Database *aSQLConnection)
  : QDialog(AOwner), FSQLConnection(aSQLConnection)
{
  setWindowTitle(QStringLiteral("Passwortschutz"));
  SetupFixedDialog(this, QSize(401, 305));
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
  // The stored password cannot be shown; the line under the fields says what leaving them empty does.
  Label_Hinweis = new QLabel(QStringLiteral("Leere Felder behalten das gespeicherte Passwort."), this);
  Label_Hinweis->setGeometry(20, 180, 361, 18);
  CheckBox_ShowPasswort = new TVistaQuadCheckBox(QStringLiteral("Passwort sichtbar machen"), this);
  CheckBox_ShowPasswort->move(20, 204);
  CheckBox_Aktiv = new TVistaQuadCheckBox(QStringLiteral("Passwortschutz aktivieren"), this);
  CheckBox_Aktiv->move(20, 228);
  Button_Help = new QPushButton(QStringLiteral("Hilfe"), this);
  Button_Help->setGeometry(20, 260, 86, 27);
  Button_OK = new QPushButton(QStringLiteral("Übernehmen"), this);
  Button_OK->setGeometry(200, 260, 86, 27);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  Button_Cancel->setGeometry(295, 260, 86, 27);
  // Enter in a field confirms; only a focused button other than "Übernehmen" takes Enter itself.
  Button_OK->setDefault(true);
  Button_Help->setAutoDefault(false);
  Button_Cancel->setAutoDefault(false);
  connect(Button_Help, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkPasswortschutz); }));
  connect(Button_OK, &QPushButton::clicked, this, Guarded(this, &TDLG_Logindaten::Button_OKClick));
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
  // The stored password cannot be shown, so both fields left empty keep it, whether the protection
  // is switched on or off; a typed password is checked either way, so no typo is stored unseen.
  const bool keep = password.isEmpty() && repetition.isEmpty();
  if (keep ? active && !HasStoredPassword(*FSQLConnection) : password.trimmed().isEmpty()) {
    ShowError(QStringLiteral("Bitte geben Sie das Passwort ein!"));
    return;
  }
  if (!keep && password.trimmed() != repetition.trimmed()) {
    ShowError(QStringLiteral("Die Passwort-Eingaben müssen identisch sein!"));
    return;
  }
  bool saved = false;
  {
    // Deriving the stored form takes about a second.
    TBusyCursor busy;
    saved = SavePassword(*FSQLConnection, password, active, keep);
  }
  if (saved)
    accept();
  else
    ShowError(QStringLiteral("Fehler beim Speichern der Logindaten!"));
}
