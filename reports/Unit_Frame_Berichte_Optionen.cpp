/*
 * Builds the report options panel, a fixed-width frame with the snap line on its left edge and a
 * grid that holds the kind list and the period panel. Auswahl reads the controls into one
 * TBerichtAuswahl, and SetAuswahl writes one back. While SetAuswahl runs, FFuellen is true, so an
 * index change of the kind list emits no Geaendert. The period panel's own Geaendert is passed on
 * directly, without that flag.
 */
#include "Unit_Frame_Berichte_Optionen.h"

#include "KSWDsgComboBox.h"
#include "KSWPeriodPanel.h"
#include "KSWSnapLine.h"
#include "Unit_Bericht_Daten.h"
#include "Unit_Func_Zeitraum.h"
#include "Unit_Var.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <algorithm>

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
  // The list is filled in the order of KategorieArten, so each item index equals the kind's
  // ordinal, as KategorieArtToIndex expects; Auswahl stores that index as Buchungsart.
  for (TKategorieArt art : KategorieArten)
    ComboBox_Buchungsart->addItem(KategorieArtName(art));
  Zeitraum = new TKSWPeriodPanel(pcList, QStringLiteral("Zeitraum:"), caRIGHT, content);
  grid->addWidget(Label_Buchungsart, 0, 0);
  grid->addWidget(ComboBox_Buchungsart, 1, 0);
  // Row 2 stays empty as a 10-pixel gap, and row 4 takes all spare height, so the controls keep to
  // the top.
  grid->setRowMinimumHeight(2, 10);
  grid->addWidget(Zeitraum, 3, 0);
  grid->setRowStretch(4, 1);

  auto *h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  h->addWidget(SnapLine_Optionen);
  h->addWidget(content, 1);

  connect(ComboBox_Buchungsart, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TBerichteOptionen::ComboBox_BuchungsartChange);
  connect(Zeitraum, &TKSWPeriodPanel::Geaendert, this, &TBerichteOptionen::Geaendert);
}

TBerichtAuswahl TBerichteOptionen::Auswahl() const
{
  TBerichtAuswahl a;
  a.Buchungsart = ComboBox_Buchungsart->currentIndex();
  a.Zeitraum = Zeitraum->Index();
  a.Von = Zeitraum->Von();
  a.Bis = Zeitraum->Bis();
  return a;
}

QString TBerichteOptionen::BuchungsartName() const
{
  return ComboBox_Buchungsart->currentText();
}

void TBerichteOptionen::SetAuswahl(const TBerichtAuswahl &a)
{
  // FFuellen is true only for this scope and gets its previous value back on return, also when a
  // setter throws.
  const QScopedValueRollback<bool> filling(FFuellen, true);
  // Clamped to the four item indexes: a stored 7 selects item 3 and a -1 selects item 0, so the
  // list never ends up without a selection.
  ComboBox_Buchungsart->setCurrentIndex(std::clamp(a.Buchungsart, 0, 3));
  // The period index is clamped the same way, to 0 through ZeitraumNachDatum.
  Zeitraum->SetWerte(std::clamp(a.Zeitraum, 0, ZeitraumNachDatum), a.Von, a.Bis);
}

void TBerichteOptionen::ComboBox_BuchungsartChange()
{
  // Only a change the user makes asks for a new build; a change set by the program is ignored.
  if (!FFuellen)
    emit Geaendert();
}
