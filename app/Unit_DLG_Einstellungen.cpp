/*
 * Lets the user pick the currency unit from a fixed list. The constructor lays out the widgets and
 * selects the entry matching the given unit. Button_OKClick copies the chosen text into FWaehrung
 * before accepting, and Waehrung() returns it.
 */
#include "Unit_DLG_Einstellungen.h"

#include "KSW_DialogShell.h"
#include "KSWDsgComboBox.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"

#include <QLabel>
#include <QPushButton>

TDLG_Einstellungen::TDLG_Einstellungen(QWidget *AOwner, const QString &waehrung)
  : QDialog(AOwner), FWaehrung(waehrung)
{
  setWindowTitle(QStringLiteral("Einstellungen"));
  SetupFixedDialog(this, QSize(385, 194));
  Label_Waehrung = new QLabel(QStringLiteral("Währungseinheit:"), this);
  Label_Waehrung->setGeometry(24, 30, 200, 20);
  ComboBox_Waehrung = new TKSWDsgComboBox(this);
  ComboBox_Waehrung->setGeometry(24, 54, 160, 26);
  ComboBox_Waehrung->addItems({QStringLiteral("€"), QStringLiteral("dkr"), QStringLiteral("nkr"), QStringLiteral("sfr"), QStringLiteral("skr")});
  ComboBox_Waehrung->setMaxVisibleItems(12);
  Button3 = new QPushButton(QStringLiteral("Hilfe"), this);
  Button3->setGeometry(24, 146, 86, 27);
  Button_OK = new QPushButton(QStringLiteral("Übernehmen"), this);
  Button_OK->setGeometry(184, 146, 86, 27);
  Button_OK->setDefault(true);
  Button_Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  Button_Cancel->setGeometry(279, 146, 86, 27);
  connect(Button3, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkEinstellungen); }));
  connect(Button_OK, &QPushButton::clicked, this, Guarded(this, &TDLG_Einstellungen::Button_OKClick));
  connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The last entry equal to FWaehrung, letter case ignored, wins; with no match the first entry
  // stays. For example, "SFR" selects index 3 and "$" selects index 0.
  int index = 0;
  for (int i = 0; i < ComboBox_Waehrung->count(); ++i)
    if (ComboBox_Waehrung->itemText(i).compare(FWaehrung, Qt::CaseInsensitive) == 0)
      index = i;
  ComboBox_Waehrung->setCurrentIndex(index);
}

void TDLG_Einstellungen::Button_OKClick()
{
  QString missing;
  // A blank text keeps the dialog open with a notice; otherwise the text is stored untrimmed, as
  // the combo box shows it.
  if (ComboBox_Waehrung->currentText().trimmed().isEmpty())
    missing += QStringLiteral("Währungseinheit muss angegeben werden!\n");
  if (!missing.isEmpty()) {
    ShowInfo(QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n") + missing);
    return;
  }
  FWaehrung = ComboBox_Waehrung->currentText();
  accept();
}
