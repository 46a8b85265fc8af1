#pragma once
// The option panels under the evaluation tree: the period of the pies and the years of the history.
// Each reports when the shown evaluation is to be drawn again; while the view fills them they only
// set their enabled states.

#include "KSWPeriodPanel.h"
#include "Unit_Auswertung_Daten.h"
#include "Unit_Auswertung_Verlauf.h"

#include <QWidget>

class QLabel;
class TKSWDsgEdit;
class TVistaQuadCheckBox;

// The views' period panel with a check box, in the size of the panels under the tree.
class TAuswertungZeitraumPanel : public TKSWPeriodPanel {
  Q_OBJECT
public:
  explicit TAuswertungZeitraumPanel(QWidget *parent = nullptr);
  TAuswertungZeitraum Zeitraum() const;
  void SetZeitraum(const TAuswertungZeitraum &z);
};

class TAuswertungVerlaufPanel : public QWidget {
  Q_OBJECT
public:
  explicit TAuswertungVerlaufPanel(QWidget *parent = nullptr);
  TVerlaufOptionen Optionen() const;
  void SetOptionen(const TVerlaufOptionen &o);
  bool Werte() const;
  void SetWerte(bool on);

  TVistaQuadCheckBox *CheckBox_Verlauf_Zeitraum;
  QLabel *Label_Verlauf_Von;
  TKSWDsgEdit *Edit_Verlauf_Von;
  QLabel *Label_Verlauf_Bis;
  TKSWDsgEdit *Edit_Verlauf_Bis;
  TVistaQuadCheckBox *CheckBox_Verlauf_Werte;

signals:
  void Geaendert();
  // "Verlaufswerte zeigen" clicked: marks on or off, no new query.
  void WerteGeaendert(bool on);

private:
  void CheckBox_Verlauf_ZeitraumClick();
  void Edit_VerlaufChange();
  void UpdateEnabled();
  // True while the program fills the controls: their change signals neither correct nor report.
  bool FFuellen = false;
};
