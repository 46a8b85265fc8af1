#pragma once
// The options panel of the reports view: kind, period and the "vom"/"bis" fields, with the snap line
// that collapses it. It reports when the report is to be built again.

#include <QFrame>

class QLabel;
class TKSWDsgComboBox;
class TKSWPeriodPanel;
class TKSWSnapLine;
struct TBerichtAuswahl;

class TBerichteOptionen : public QFrame {
  Q_OBJECT
public:
  explicit TBerichteOptionen(QWidget *parent = nullptr);

  TBerichtAuswahl Auswahl() const;
  // Fills the controls without reporting a change, then sets the enabled states.
  void SetAuswahl(const TBerichtAuswahl &a);
  // The chosen kind as the list shows it (it names the saved file).
  QString BuchungsartName() const;

  TKSWSnapLine *SnapLine_Optionen;
  QLabel *Label_Buchungsart;
  TKSWDsgComboBox *ComboBox_Buchungsart;
  TKSWPeriodPanel *Zeitraum;

signals:
  void Geaendert();

private:
  void ComboBox_BuchungsartChange();
  // True while the program fills the controls (the view's IsCreateBericht).
  bool FFuellen = false;
};
