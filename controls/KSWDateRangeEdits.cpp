/*
 * Builds the vom/bis labels and date fields on the parent widget and sends both fields' finished
 * dates to one check. Texts set through SetTexts pass under Locked. A finished date goes through
 * ZeitraumKorrektur and is then reported as Geaendert.
 */
#include "KSWDateRangeEdits.h"

#include "KSWDatePickerEdit.h"
#include "Unit_Func_Zeitraum.h"

#include <QLabel>
#include <QScopedValueRollback>

TKSWDateRangeEdits::TKSWDateRangeEdits(QWidget *parent, TCalenderAlign align) : QObject(parent)
{
  LabelVom = new QLabel(QStringLiteral("vom"), parent);
  EditVom = new TKSWDatePickerEdit(parent);
  LabelBis = new QLabel(QStringLiteral("bis"), parent);
  EditBis = new TKSWDatePickerEdit(parent);
  for (TKSWDatePickerEdit *e : {EditVom, EditBis}) {
    e->SetCalenderAlign(align);
    e->SetPickerEditStyle(pesFlat);
    // Checked, corrected and reported when a date is finished, never on a half-typed one.
    connect(e, &TKSWDatePickerEdit::OnDateEntered, this, &TKSWDateRangeEdits::DateEntered);
  }
}

QString TKSWDateRangeEdits::Von() const
{
  return EditVom->Text();
}

QString TKSWDateRangeEdits::Bis() const
{
  return EditBis->Text();
}

void TKSWDateRangeEdits::SetTexts(const QString &von, const QString &bis)
{
  // QScopedValueRollback restores Locked's earlier value on return, so a SetTexts inside a fill
  // that already locked it leaves it locked.
  const QScopedValueRollback<bool> lock(Locked, true);
  EditVom->SetText(von);
  EditBis->SetText(bis);
}

void TKSWDateRangeEdits::SetEnabled(bool on)
{
  for (QWidget *w : {static_cast<QWidget *>(LabelVom), static_cast<QWidget *>(EditVom),
                     static_cast<QWidget *>(LabelBis), static_cast<QWidget *>(EditBis)})
    w->setEnabled(on);
}

void TKSWDateRangeEdits::DateEntered()
{
  if (Locked)
    return;
  QString bis = Bis();
  // ZeitraumKorrektur may rewrite bis; when it returns false, nothing is written and Geaendert is
  // not emitted.
  if (!ZeitraumKorrektur(Von(), bis))
    return;
  // Only a changed bis is written back, under the lock so that DateEntered does not act on it
  // again.
  if (bis != Bis()) {
    const QScopedValueRollback<bool> lock(Locked, true);
    EditBis->SetText(bis);
  }
  emit Geaendert();
}
