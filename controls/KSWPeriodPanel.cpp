/*
 * Builds either a caption with a list or a single check box above two date fields, and enables the
 * fields only while NachDatum holds. User changes come in through ChoiceChanged and DateEntered,
 * which emit Geaendert. FFuellen is set by SetWerte and while DateEntered writes back a corrected
 * "bis", so these writes by the program are not reported. Index maps both kinds of choice control
 * onto the same period numbers.
 */
#include "KSWPeriodPanel.h"

#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "Unit_Func_Zeitraum.h"
#include "VistaQuadCheckBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

TKSWPeriodPanel::TKSWPeriodPanel(TPeriodChoice choice, const QString &caption, TCalenderAlign align,
                                 QWidget *parent)
  : QWidget(parent)
{
  FGrid = new QGridLayout(this);
  FGrid->setContentsMargins(0, 0, 0, 0);
  FGrid->setVerticalSpacing(4);
  FGrid->setColumnStretch(1, 1);
  int row = 0;
  if (choice == pcList) {
    Label_Zeitraum = new QLabel(caption, this);
    ComboBox_Zeitraum = new TKSWDsgComboBox(this);
    ComboBox_Zeitraum->addItems(ZeitraumNamen());
    ComboBox_Zeitraum->setMaxVisibleItems(13);
    // Set before the signal is connected, so this first fill is not reported.
    ComboBox_Zeitraum->setCurrentIndex(0);
    // The list mode takes rows 0 to 3 of the grid; the check box mode takes rows 0 to 2.
    FGrid->addWidget(Label_Zeitraum, row++, 0, 1, 2);
    FGrid->addWidget(ComboBox_Zeitraum, row++, 0, 1, 2);
    connect(ComboBox_Zeitraum, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TKSWPeriodPanel::ChoiceChanged);
  } else {
    CheckBox_Zeitraum = new TVistaQuadCheckBox(caption, this);
    FGrid->addWidget(CheckBox_Zeitraum, row++, 0, 1, 2);
    connect(CheckBox_Zeitraum, &TVistaQuadCheckBox::clicked, this, &TKSWPeriodPanel::ChoiceChanged);
  }
  Label_Zeitraum_Vom = new QLabel(QStringLiteral("vom"), this);
  Edit_Zeitraum_Vom = new TKSWDatePickerEdit(this);
  Label_Zeitraum_Bis = new QLabel(QStringLiteral("bis"), this);
  Edit_Zeitraum_Bis = new TKSWDatePickerEdit(this);
  FGrid->addWidget(Label_Zeitraum_Vom, row, 0);
  FGrid->addWidget(Edit_Zeitraum_Vom, row++, 1);
  FGrid->addWidget(Label_Zeitraum_Bis, row, 0);
  FGrid->addWidget(Edit_Zeitraum_Bis, row, 1);
  for (TKSWDatePickerEdit *e : {Edit_Zeitraum_Vom, Edit_Zeitraum_Bis}) {
    e->SetCalenderAlign(align);
    e->SetPickerEditStyle(pesFlat);
    // Checked, corrected and reported when a date is finished, never on a half-typed one.
    connect(e, &TKSWDatePickerEdit::OnDateEntered, this, &TKSWPeriodPanel::DateEntered);
  }
  UpdateEnabled();
}

int TKSWPeriodPanel::Index() const
{
  if (ComboBox_Zeitraum)
    return ComboBox_Zeitraum->currentIndex();
  // The check box can give only 0 or ZeitraumNachDatum, never one of the other periods.
  return CheckBox_Zeitraum->Checked() ? ZeitraumNachDatum : 0;
}

bool TKSWPeriodPanel::NachDatum() const
{
  return Index() == ZeitraumNachDatum;
}

QString TKSWPeriodPanel::Von() const
{
  return Edit_Zeitraum_Vom->Text();
}

QString TKSWPeriodPanel::Bis() const
{
  return Edit_Zeitraum_Bis->Text();
}

void TKSWPeriodPanel::SetWerte(int index, const QString &von, const QString &bis)
{
  // The rollback restores the previous value when the method returns, so a call made while filling
  // leaves FFuellen set.
  const QScopedValueRollback<bool> filling(FFuellen, true);
  if (ComboBox_Zeitraum)
    ComboBox_Zeitraum->setCurrentIndex(index);
  else
    CheckBox_Zeitraum->SetChecked(index == ZeitraumNachDatum);
  Edit_Zeitraum_Vom->SetText(von);
  Edit_Zeitraum_Bis->SetText(bis);
  UpdateEnabled();
}

void TKSWPeriodPanel::UpdateEnabled()
{
  const bool on = NachDatum();
  Edit_Zeitraum_Vom->setEnabled(on);
  Edit_Zeitraum_Bis->setEnabled(on);
  if (ComboBox_Zeitraum) {
    Label_Zeitraum_Vom->setEnabled(on);
    Label_Zeitraum_Bis->setEnabled(on);
  }
}

void TKSWPeriodPanel::ChoiceChanged()
{
  UpdateEnabled();
  if (!FFuellen)
    emit Geaendert();
}

void TKSWPeriodPanel::DateEntered()
{
  if (FFuellen)
    return;
  QString bis = Bis();
  // When ZeitraumKorrektur returns false, nothing is written and no change is reported.
  if (!ZeitraumKorrektur(Von(), bis))
    return;
  // Only a changed "bis" is written back, under FFuellen, so any signal the write causes is
  // ignored and does not start another round.
  if (bis != Bis()) {
    const QScopedValueRollback<bool> filling(FFuellen, true);
    Edit_Zeitraum_Bis->SetText(bis);
  }
  emit Geaendert();
}
