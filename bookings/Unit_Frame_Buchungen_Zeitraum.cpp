#include "Unit_Frame_Buchungen_Zeitraum.h"

#include "KSWDatePickerEdit.h"
#include "KSWDateRangeEdits.h"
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
  Zeitraum_Felder = new TKSWDateRangeEdits(this, caRIGHT);
  Label_Zeitraum_Vom = Zeitraum_Felder->LabelVom;
  Edit_Zeitraum_Vom = Zeitraum_Felder->EditVom;
  Label_Zeitraum_Bis = Zeitraum_Felder->LabelBis;
  Edit_Zeitraum_Bis = Zeitraum_Felder->EditBis;
  grid->addWidget(Label_Ansicht, 0, 0, 1, 2);
  grid->addWidget(ComboBox_Ansicht, 1, 0, 1, 2);
  grid->addWidget(Label_Zeitraum_Vom, 2, 0);
  grid->addWidget(Edit_Zeitraum_Vom, 2, 1);
  grid->addWidget(Label_Zeitraum_Bis, 3, 0);
  grid->addWidget(Edit_Zeitraum_Bis, 3, 1);
  grid->setColumnStretch(1, 1);
  connect(ComboBox_Ansicht, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TBuchungenZeitraum::ComboBox_AnsichtChange);
  connect(Zeitraum_Felder, &TKSWDateRangeEdits::Geaendert, this, [this] {
    if (!Locked)
      emit Geaendert();
  });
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
  const QScopedValueRollback<bool> lock(Locked, true);
  ComboBox_Ansicht->setCurrentIndex(index);
  Zeitraum_Felder->SetTexts(von, bis);
  UpdateEnabled();
}

void TBuchungenZeitraum::UpdateEnabled()
{
  Zeitraum_Felder->SetEnabled(Index() == ZeitraumNachDatum);
}

void TBuchungenZeitraum::ComboBox_AnsichtChange()
{
  UpdateEnabled();
  if (!Locked)
    emit Geaendert();
}
