#pragma once
// The view options panel of the bookings view: period, kind filter and search. It reports every
// change that is to reload the list and the totals; the view decides.

#include "Unit_Buchungen_Liste.h"

#include <QFrame>
#include <QTimer>

class QLabel;
class QToolButton;
class TKSWDsgComboBox;
class TKSWDsgLabeledEdit;
class TKSWPeriodPanel;
class TKSWSnapLine;

class TBuchungenAnsicht : public QFrame {
  Q_OBJECT
public:
  explicit TBuchungenAnsicht(QWidget *parent = nullptr);

  TBuchungsFilter Filter() const;
  // Fills the controls without reporting a change.
  void SetFilter(const TBuchungsFilter &f);
  // Enabled state of the clear button (the view's timer).
  void UpdateButtons();

  // The search reloads after this pause in typing; the text at that moment counts.
  static constexpr int SuchPauseMs = 300;
  QTimer *SuchTimer() { return &FSuchTimer; }
  // The search timer's slot: reports the pending search change.
  void SucheAnwenden();

  TKSWSnapLine *SnapLine_Ansicht;
  TKSWPeriodPanel *Zeitraum;
  QLabel *Label1;
  TKSWDsgComboBox *ComboBox_Ansicht_Buchungsart;
  TKSWDsgLabeledEdit *Edit_Suche;
  QToolButton *Button_Suche_Clear;
  QLabel *Label_Suche;
  TKSWDsgComboBox *ComboBox_Suche;

signals:
  void FilterGeaendert();

private:
  void Changed();
  void SucheGeaendert();
  bool FFuellen = false;
  QTimer FSuchTimer;
};
