#include "Unit_Frame_Berichte_Optionen.h"

#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWSnapLine.h"
#include "Unit_Bericht_Daten.h"
#include "Unit_Func_Zeitraum.h"
#include "Unit_Var.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>

TBerichteOptionen::TBerichteOptionen(QWidget *parent) : QFrame(parent)
{
  setObjectName(QStringLiteral("Panel_Optionen"));
  setFixedWidth(200);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xF5, 0xF6, 0xF8));
  setPalette(pal);

  SnapLine_Optionen = new TKSWSnapLine(this);
  SnapLine_Optionen->SetSnapStyle(slFlat);
  SnapLine_Optionen->SetAlignSnap(alLeft);
  SnapLine_Optionen->SetSnapSize(10);
  SnapLine_Optionen->SetUnSnappedHint(QStringLiteral("Optionen ausblenden"));
  SnapLine_Optionen->SetSnappedHint(QStringLiteral("Optionen einblenden"));

  auto *content = new QWidget(this);
  auto *grid = new QGridLayout(content);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setVerticalSpacing(4);
  Label_Buchungsart = new QLabel(QStringLiteral("Buchungsart:"), content);
  ComboBox_Buchungsart = new TKSWDsgComboBox(content);
  for (TKategorieArt art : KategorieArten)
    ComboBox_Buchungsart->addItem(KategorieArtName(art));
  Label_Zeitraum = new QLabel(QStringLiteral("Zeitraum:"), content);
  ComboBox_Zeitraum = new TKSWDsgComboBox(content);
  ComboBox_Zeitraum->addItems(ZeitraumNamen());
  Label_Zeitraum_Vom = new QLabel(QStringLiteral("vom"), content);
  Edit_Zeitraum_Vom = new TKSWDatePickerEdit(content);
  Label_Zeitraum_Bis = new QLabel(QStringLiteral("bis"), content);
  Edit_Zeitraum_Bis = new TKSWDatePickerEdit(content);
  for (TKSWDatePickerEdit *e : {Edit_Zeitraum_Vom, Edit_Zeitraum_Bis}) {
    e->SetCalenderAlign(caRIGHT);
    e->SetPickerEditStyle(pesFlat);
  }
  grid->addWidget(Label_Buchungsart, 0, 0, 1, 2);
  grid->addWidget(ComboBox_Buchungsart, 1, 0, 1, 2);
  grid->setRowMinimumHeight(2, 10);
  grid->addWidget(Label_Zeitraum, 3, 0, 1, 2);
  grid->addWidget(ComboBox_Zeitraum, 4, 0, 1, 2);
  grid->addWidget(Label_Zeitraum_Vom, 5, 0);
  grid->addWidget(Edit_Zeitraum_Vom, 5, 1);
  grid->addWidget(Label_Zeitraum_Bis, 6, 0);
  grid->addWidget(Edit_Zeitraum_Bis, 6, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(7, 1);

  auto *h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  h->addWidget(SnapLine_Optionen);
  h->addWidget(content, 1);

  connect(ComboBox_Buchungsart, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TBerichteOptionen::ComboBox_BuchungsartChange);
  connect(ComboBox_Zeitraum, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TBerichteOptionen::ComboBox_ZeitraumChange);
  // Checked, corrected and reloaded when a date is finished, never on a half-typed one.
  connect(Edit_Zeitraum_Vom, &TKSWDatePickerEdit::OnDateEntered, this, &TBerichteOptionen::Edit_ZeitraumChange);
  connect(Edit_Zeitraum_Bis, &TKSWDatePickerEdit::OnDateEntered, this, &TBerichteOptionen::Edit_ZeitraumChange);
  UpdateEnabled();
}

TBerichtAuswahl TBerichteOptionen::Auswahl() const
{
  TBerichtAuswahl a;
  a.Buchungsart = ComboBox_Buchungsart->currentIndex();
  a.Zeitraum = ComboBox_Zeitraum->currentIndex();
  a.Von = Edit_Zeitraum_Vom->Text();
  a.Bis = Edit_Zeitraum_Bis->Text();
  return a;
}

void TBerichteOptionen::SetAuswahl(const TBerichtAuswahl &a)
{
  const QScopedValueRollback<bool> filling(FFuellen, true);
  ComboBox_Buchungsart->setCurrentIndex(std::clamp(a.Buchungsart, 0, 3));
  ComboBox_Zeitraum->setCurrentIndex(std::clamp(a.Zeitraum, 0, ZeitraumNachDatum));
  Edit_Zeitraum_Vom->SetText(a.Von);
  Edit_Zeitraum_Bis->SetText(a.Bis);
  UpdateEnabled();
}

void TBerichteOptionen::UpdateEnabled()
{
  const bool on = ComboBox_Zeitraum->currentIndex() == ZeitraumNachDatum;
  for (QWidget *w : {static_cast<QWidget *>(Label_Zeitraum_Vom), static_cast<QWidget *>(Edit_Zeitraum_Vom),
                     static_cast<QWidget *>(Label_Zeitraum_Bis), static_cast<QWidget *>(Edit_Zeitraum_Bis)})
    w->setEnabled(on);
}

void TBerichteOptionen::ComboBox_BuchungsartChange()
{
  if (!FFuellen)
    emit Geaendert();
}

void TBerichteOptionen::ComboBox_ZeitraumChange()
{
  UpdateEnabled();
  if (!FFuellen)
    emit Geaendert();
}

void TBerichteOptionen::Edit_ZeitraumChange()
{
  if (FFuellen)
    return;
  QString bis = Edit_Zeitraum_Bis->Text();
  if (!ZeitraumKorrektur(Edit_Zeitraum_Vom->Text(), bis))
    return;
  if (bis != Edit_Zeitraum_Bis->Text()) {
    const QScopedValueRollback<bool> filling(FFuellen, true);
    Edit_Zeitraum_Bis->SetText(bis);
  }
  emit Geaendert();
}
