/*
 * Builds the period panel: a combo of period names above two date fields in a four-row grid. The
 * date fields are enabled only while the combo shows ZeitraumNachDatum. Combo changes and finished
 * dates emit Geaendert unless Locked is set. SetWerte sets Locked while it fills the controls, so
 * it emits nothing. A finished date first goes through ZeitraumKorrektur, which may reject the
 * pair or rewrite the end date.
 */
#include "Unit_Frame_Buchungen_Zeitraum.h"

#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "Unit_Func_Zeitraum.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

TBuchungenZeitraum::TBuchungenZeitraum(QWidget *parent) : QWidget(parent)
{
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(4);
  Label_Ansicht = new QLabel(QStringLiteral("Ansicht:"), this);
  ComboBox_Ansicht = new TKSWDsgComboBox(this);
  ComboBox_Ansicht->addItems(ZeitraumNamen());
  ComboBox_Ansicht->setMaxVisibleItems(13);
  ComboBox_Ansicht->setCurrentIndex(0);
  Label_Zeitraum_Vom = new QLabel(QStringLiteral("vom"), this);
  Edit_Zeitraum_Vom = new TKSWDatePickerEdit(this);
  Label_Zeitraum_Bis = new QLabel(QStringLiteral("bis"), this);
  Edit_Zeitraum_Bis = new TKSWDatePickerEdit(this);
  for (TKSWDatePickerEdit *e : {Edit_Zeitraum_Vom, Edit_Zeitraum_Bis}) {
    e->SetCalenderAlign(caRIGHT);
    e->SetPickerEditStyle(pesFlat);
  }
  grid->addWidget(Label_Ansicht, 0, 0, 1, 2);
  grid->addWidget(ComboBox_Ansicht, 1, 0, 1, 2);
  grid->addWidget(Label_Zeitraum_Vom, 2, 0);
  grid->addWidget(Edit_Zeitraum_Vom, 2, 1);
  grid->addWidget(Label_Zeitraum_Bis, 3, 0);
  grid->addWidget(Edit_Zeitraum_Bis, 3, 1);
  grid->setColumnStretch(1, 1);
  connect(ComboBox_Ansicht, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TBuchungenZeitraum::ComboBox_AnsichtChange);
  // Checked, corrected and reloaded when a date is finished, never on a half-typed one.
  connect(Edit_Zeitraum_Vom, &TKSWDatePickerEdit::OnDateEntered, this, &TBuchungenZeitraum::Edit_ZeitraumChange);
  connect(Edit_Zeitraum_Bis, &TKSWDatePickerEdit::OnDateEntered, this, &TBuchungenZeitraum::Edit_ZeitraumChange);
  // Index 0 is set above, so the fields start enabled only if it is ZeitraumNachDatum.
  UpdateEnabled();
}

int TBuchungenZeitraum::Index() const
{
  return ComboBox_Ansicht->currentIndex();
}

QString TBuchungenZeitraum::Von() const
{
  return Edit_Zeitraum_Vom->Text();
}

QString TBuchungenZeitraum::Bis() const
{
  return Edit_Zeitraum_Bis->Text();
}

void TBuchungenZeitraum::SetWerte(int index, const QString &von, const QString &bis)
{
  {
    const QScopedValueRollback<bool> lock(Locked, true);
    ComboBox_Ansicht->setCurrentIndex(index);
    Edit_Zeitraum_Vom->SetText(von);
    Edit_Zeitraum_Bis->SetText(bis);
  }
  // This also covers an unchanged index, where setCurrentIndex raises no change and
  // ComboBox_AnsichtChange does not run.
  UpdateEnabled();
}

void TBuchungenZeitraum::UpdateEnabled()
{
  const bool on = Index() == ZeitraumNachDatum;
  for (QWidget *w : {static_cast<QWidget *>(Label_Zeitraum_Vom), static_cast<QWidget *>(Edit_Zeitraum_Vom),
                     static_cast<QWidget *>(Label_Zeitraum_Bis), static_cast<QWidget *>(Edit_Zeitraum_Bis)})
    w->setEnabled(on);
}

void TBuchungenZeitraum::ComboBox_AnsichtChange()
{
  // Enabled states follow the combo even while locked; only the report is held back.
  UpdateEnabled();
  if (!Locked)
    emit Geaendert();
}

void TBuchungenZeitraum::Edit_ZeitraumChange()
{
  if (Locked)
    return;
  QString bis = Bis();
  // bis is read and may be rewritten; a rejected pair reports nothing.
  if (!ZeitraumKorrektur(Von(), bis))
    return;
  if (bis != Bis()) {
    // The corrected end is written under the lock, so writing it does not run this check again.
    const QScopedValueRollback<bool> lock(Locked, true);
    Edit_Zeitraum_Bis->SetText(bis);
  }
  emit Geaendert();
}
