#include "Unit_Frame_Berichte_Optionen.h"

#include "KSWDatePickerEdit.h"
#include "KSWDateRangeEdits.h"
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
  Zeitraum_Felder = new TKSWDateRangeEdits(content, caRIGHT);
  Label_Zeitraum_Vom = Zeitraum_Felder->LabelVom;
  Edit_Zeitraum_Vom = Zeitraum_Felder->EditVom;
  Label_Zeitraum_Bis = Zeitraum_Felder->LabelBis;
  Edit_Zeitraum_Bis = Zeitraum_Felder->EditBis;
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
  connect(Zeitraum_Felder, &TKSWDateRangeEdits::Geaendert, this, [this] {
    if (!FFuellen)
      emit Geaendert();
  });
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

QString TBerichteOptionen::BuchungsartName() const
{
  return ComboBox_Buchungsart->currentText();
}

void TBerichteOptionen::SetAuswahl(const TBerichtAuswahl &a)
{
  const QScopedValueRollback<bool> filling(FFuellen, true);
  ComboBox_Buchungsart->setCurrentIndex(std::clamp(a.Buchungsart, 0, 3));
  ComboBox_Zeitraum->setCurrentIndex(std::clamp(a.Zeitraum, 0, ZeitraumNachDatum));
  Zeitraum_Felder->SetTexts(a.Von, a.Bis);
  UpdateEnabled();
}

void TBerichteOptionen::UpdateEnabled()
{
  Zeitraum_Felder->SetEnabled(ComboBox_Zeitraum->currentIndex() == ZeitraumNachDatum);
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
