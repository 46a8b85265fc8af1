/*
 * Builds the two option panels under the evaluation tree. TAuswertungZeitraumPanel turns the
 * period panel's values into a TAuswertungZeitraum and back. TAuswertungVerlaufPanel has a check
 * box that enables two four-digit year fields, and a second check box for the values. While the
 * view fills these controls through SetOptionen, the FFuellen flag stays set and the change
 * handlers neither correct nor report. User edits emit Geaendert. The values box emits only
 * WerteGeaendert.
 */
#include "Unit_Frame_Auswertung_Optionen.h"

#include "KSWDsgEdit.h"
#include "Unit_Func_Zeitraum.h"
#include "VistaQuadCheckBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace {
// Both panels get this fixed height, so switching between them does not move the tree above.
const int PanelHeight = 105;

void FitPanel(QWidget *panel, QGridLayout *grid)
{
  panel->setFixedHeight(PanelHeight);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setVerticalSpacing(6);
  // Column 1 takes all spare width, so the controls keep their own width.
  grid->setColumnStretch(1, 1);
}
}  // namespace

TAuswertungZeitraumPanel::TAuswertungZeitraumPanel(QWidget *parent)
  : TKSWPeriodPanel(pcCheckBox, QStringLiteral("Zeitraum der Auswertung"), caLEFT, parent)
{
  setObjectName(QStringLiteral("Panel_Ansicht_Zeitraum"));
  FitPanel(this, Grid());
}

TAuswertungZeitraum TAuswertungZeitraumPanel::Zeitraum() const
{
  // Aktiv is the period panel's date check box; Von and Bis are passed on as the panel holds them.
  return {NachDatum(), Von(), Bis()};
}

void TAuswertungZeitraumPanel::SetZeitraum(const TAuswertungZeitraum &z)
{
  // An inactive period passes 0 instead of ZeitraumNachDatum, which leaves the check box off.
  SetWerte(z.Aktiv ? ZeitraumNachDatum : 0, z.Von, z.Bis);
}

TAuswertungVerlaufPanel::TAuswertungVerlaufPanel(QWidget *parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("Panel_Ansicht_Verlauf"));
  auto *grid = new QGridLayout(this);
  FitPanel(this, grid);
  CheckBox_Verlauf_Zeitraum = new TVistaQuadCheckBox(QStringLiteral("Zeitraum des Verlaufs"), this);
  Label_Verlauf_Von = new QLabel(QStringLiteral("von"), this);
  Edit_Verlauf_Von = new TKSWDsgEdit(this);
  Label_Verlauf_Bis = new QLabel(QStringLiteral("bis"), this);
  Edit_Verlauf_Bis = new TKSWDsgEdit(this);
  CheckBox_Verlauf_Werte = new TVistaQuadCheckBox(QStringLiteral("Verlaufswerte zeigen"), this);
  for (TKSWDsgEdit *e : {Edit_Verlauf_Von, Edit_Verlauf_Bis}) {
    e->SetMaxLength(4);
    // The pattern also accepts an empty field, so the user can clear a year while typing;
    // JahrKorrektur decides later whether the pair is usable.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), e));
    e->setFixedWidth(60);
  }
  auto *years = new QHBoxLayout;
  years->setSpacing(6);
  years->addWidget(Label_Verlauf_Von);
  years->addWidget(Edit_Verlauf_Von);
  years->addSpacing(8);
  years->addWidget(Label_Verlauf_Bis);
  years->addWidget(Edit_Verlauf_Bis);
  years->addStretch(1);
  grid->addWidget(CheckBox_Verlauf_Zeitraum, 0, 0, 1, 2);
  grid->addLayout(years, 1, 0, 1, 2);
  grid->addWidget(CheckBox_Verlauf_Werte, 2, 0, 1, 2);
  connect(CheckBox_Verlauf_Zeitraum, &TVistaQuadCheckBox::clicked, this,
          &TAuswertungVerlaufPanel::CheckBox_Verlauf_ZeitraumClick);
  connect(CheckBox_Verlauf_Werte, &TVistaQuadCheckBox::clicked, this,
          [this] { emit WerteGeaendert(CheckBox_Verlauf_Werte->Checked()); });
  connect(Edit_Verlauf_Von, &QLineEdit::textChanged, this, &TAuswertungVerlaufPanel::Edit_VerlaufChange);
  connect(Edit_Verlauf_Bis, &QLineEdit::textChanged, this, &TAuswertungVerlaufPanel::Edit_VerlaufChange);
  // This matches the edits' enabled state to the check box from the start, before any click.
  UpdateEnabled();
}

TVerlaufOptionen TAuswertungVerlaufPanel::Optionen() const
{
  return {CheckBox_Verlauf_Zeitraum->Checked(), Edit_Verlauf_Von->Text(), Edit_Verlauf_Bis->Text()};
}

void TAuswertungVerlaufPanel::SetOptionen(const TVerlaufOptionen &o)
{
  // The rollback puts FFuellen back to its earlier value when the function returns, so the
  // textChanged signals from the next lines return early in Edit_VerlaufChange.
  const QScopedValueRollback<bool> filling(FFuellen, true);
  CheckBox_Verlauf_Zeitraum->SetChecked(o.Aktiv);
  Edit_Verlauf_Von->SetText(o.Von);
  Edit_Verlauf_Bis->SetText(o.Bis);
  UpdateEnabled();
}

bool TAuswertungVerlaufPanel::Werte() const
{
  return CheckBox_Verlauf_Werte->Checked();
}

void TAuswertungVerlaufPanel::SetWerte(bool on)
{
  CheckBox_Verlauf_Werte->SetChecked(on);
}

void TAuswertungVerlaufPanel::UpdateEnabled()
{
  const bool on = CheckBox_Verlauf_Zeitraum->Checked();
  Edit_Verlauf_Von->setEnabled(on);
  Edit_Verlauf_Bis->setEnabled(on);
}

void TAuswertungVerlaufPanel::CheckBox_Verlauf_ZeitraumClick()
{
  UpdateEnabled();
  // The enabled state follows the box even during filling; only the report is held back.
  if (!FFuellen)
    emit Geaendert();
}

void TAuswertungVerlaufPanel::Edit_VerlaufChange()
{
  if (FFuellen)
    return;
  QString bis = Edit_Verlauf_Bis->Text();
  // JahrKorrektur may change bis. When it returns false, for example while a year is still half
  // typed, nothing is reported.
  if (!JahrKorrektur(Edit_Verlauf_Von->Text(), bis))
    return;
  if (bis != Edit_Verlauf_Bis->Text()) {
    // Writing the corrected year back would call this handler again through textChanged. The flag
    // stops that, so Geaendert is emitted only once.
    const QScopedValueRollback<bool> filling(FFuellen, true);
    Edit_Verlauf_Bis->SetText(bis);
  }
  emit Geaendert();
}
