/*
 * Builds the view options panel and turns every edit of its controls into a single FilterGeaendert
 * signal. Period, kind and search-field changes report at once through Changed. Typing in the
 * search box only restarts a single-shot timer, and its timeout reports through SucheAnwenden and
 * then Changed. SetFilter fills the controls while FFuellen is raised, so the signals those
 * controls fire while it runs report nothing. Filter reads the controls back into a filter record.
 */
#include "Unit_Frame_Buchungen_Ansicht.h"

#include "KSWDsgComboBox.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWPeriodPanel.h"
#include "KSWSnapLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TBuchungenAnsicht::TBuchungenAnsicht(QWidget *parent) : QFrame(parent)
{
  setObjectName(QStringLiteral("Panel_Ansicht"));
  setFixedWidth(200);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xF5, 0xF6, 0xF8));
  setPalette(pal);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  setFont(arial);

  // Added first to the horizontal layout below, so the snap line sits at the panel's left edge.
  SnapLine_Ansicht = new TKSWSnapLine(this);
  SnapLine_Ansicht->SetSnapStyle(slFlat);
  SnapLine_Ansicht->SetAlignSnap(alLeft);
  SnapLine_Ansicht->SetSnapSize(10);
  SnapLine_Ansicht->SetUnSnappedHint(QStringLiteral("Ansichtsoptionen ausblenden"));
  SnapLine_Ansicht->SetSnappedHint(QStringLiteral("Ansichtsoptionen einblenden"));

  auto *content = new QWidget(this);
  auto *v = new QVBoxLayout(content);
  v->setContentsMargins(8, 8, 8, 8);
  v->setSpacing(4);
  Zeitraum = new TKSWPeriodPanel(pcList, QStringLiteral("Ansicht:"), caRIGHT, content);
  v->addWidget(Zeitraum);
  v->addSpacing(10);
  Label1 = new QLabel(QStringLiteral("Filter Buchungsarten:"), content);
  ComboBox_Ansicht_Buchungsart = new TKSWDsgComboBox(content);
  ComboBox_Ansicht_Buchungsart->addItems(BuchungsartFilterNamen());
  ComboBox_Ansicht_Buchungsart->setMaxVisibleItems(13);
  v->addWidget(Label1);
  v->addWidget(ComboBox_Ansicht_Buchungsart);
  v->addSpacing(10);

  auto *searchBox = new QWidget(content);
  auto *sh = new QHBoxLayout(searchBox);
  Edit_Suche = new TKSWDsgLabeledEdit(searchBox);
  Edit_Suche->EditLabel()->setText(QStringLiteral("Suche"));
  Edit_Suche->SetMaxLength(50);
  // The labelled edit's caption sits above it, so the top margin of caption height plus spacing
  // lowers the clear button to the edit's line.
  sh->setContentsMargins(0, Edit_Suche->EditLabel()->sizeHint().height() + Edit_Suche->LabelSpacing(), 0, 0);
  sh->setSpacing(2);
  Button_Suche_Clear = new QToolButton(searchBox);
  Button_Suche_Clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
  Button_Suche_Clear->setToolTip(QStringLiteral("Eingabe löschen"));
  Button_Suche_Clear->setAutoRaise(true);
  // Starts disabled and follows the text from then on through UpdateButtons.
  Button_Suche_Clear->setEnabled(false);
  sh->addWidget(Edit_Suche, 1);
  sh->addWidget(Button_Suche_Clear);
  v->addWidget(searchBox);
  Label_Suche = new QLabel(QStringLiteral("in Spalte"), content);
  ComboBox_Suche = new TKSWDsgComboBox(content);
  ComboBox_Suche->addItems(SuchFeldNamen());
  v->addWidget(Label_Suche);
  v->addWidget(ComboBox_Suche);
  v->addStretch(1);

  auto *h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  h->addWidget(SnapLine_Ansicht);
  h->addWidget(content, 1);

  connect(Zeitraum, &TKSWPeriodPanel::Geaendert, this, &TBuchungenAnsicht::Changed);
  connect(ComboBox_Ansicht_Buchungsart, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &TBuchungenAnsicht::Changed);
  // Typing reloads once it pauses, so fast typing in a long list does not reload per letter.
  FSuchTimer.setSingleShot(true);
  FSuchTimer.setInterval(SuchPauseMs);
  connect(&FSuchTimer, &QTimer::timeout, this, &TBuchungenAnsicht::SucheAnwenden);
  connect(Edit_Suche, &QLineEdit::textChanged, this, &TBuchungenAnsicht::SucheGeaendert);
  connect(ComboBox_Suche, qOverload<int>(&QComboBox::currentIndexChanged), this, &TBuchungenAnsicht::Changed);
  // Clearing fires textChanged, and SucheGeaendert starts the timer. SucheAnwenden then stops that
  // timer and reports once, at once, instead of again 300 ms later.
  connect(Button_Suche_Clear, &QToolButton::clicked, this, [this] {
    Edit_Suche->clear();
    SucheAnwenden();  // a deliberate click acts at once
  });
}

// Read straight from the controls, so a search text still waiting on the timer is already in the
// record.
TBuchungsFilter TBuchungenAnsicht::Filter() const
{
  TBuchungsFilter f;
  f.Ansicht = Zeitraum->Index();
  f.Von = Zeitraum->Von();
  f.Bis = Zeitraum->Bis();
  f.Buchungsart = ComboBox_Ansicht_Buchungsart->currentIndex();
  f.Suche = Edit_Suche->text();
  f.SuchFeld = ComboBox_Suche->currentIndex();
  return f;
}

void TBuchungenAnsicht::SetFilter(const TBuchungsFilter &f)
{
  // Each setter below fires its control's signal. With FFuellen raised, Changed returns early and
  // SucheGeaendert starts no timer.
  FFuellen = true;
  Zeitraum->SetWerte(f.Ansicht, f.Von, f.Bis);
  ComboBox_Ansicht_Buchungsart->setCurrentIndex(f.Buchungsart);
  Edit_Suche->setText(f.Suche);
  ComboBox_Suche->setCurrentIndex(f.SuchFeld);
  FFuellen = false;
}

void TBuchungenAnsicht::UpdateButtons()
{
  const bool on = !Edit_Suche->text().isEmpty();
  // Set only when the state differs, because the view's timer calls this over and over.
  if (Button_Suche_Clear->isEnabled() != on)
    Button_Suche_Clear->setEnabled(on);
}

void TBuchungenAnsicht::SucheGeaendert()
{
  // start() restarts a running single-shot timer, so each key pushes the report back. Letters
  // typed 100 ms apart report once, 300 ms after the last one.
  if (!FFuellen)
    FSuchTimer.start();
}

void TBuchungenAnsicht::SucheAnwenden()
{
  // Without this stop, a direct call such as the clear button's would leave a running timer to
  // report a second time.
  FSuchTimer.stop();
  Changed();
}

void TBuchungenAnsicht::Changed()
{
  // While SetFilter fills the controls, nothing is reported.
  if (FFuellen)
    return;
  // Any reload reads the search text as it is now, so a pending search is served with it.
  FSuchTimer.stop();
  emit FilterGeaendert();
}
