#pragma once
// The option panels under the evaluation tree: the period of the pies and the years of the history.
// Each reports when the shown evaluation is to be drawn again; while Locked (the view fills them)
// they only set their enabled states.

#include "Unit_Auswertung_Daten.h"
#include "Unit_Auswertung_Verlauf.h"

#include <QWidget>

class QLabel;
class TKSWDatePickerEdit;
class TKSWDateRangeEdits;
class TKSWDsgEdit;
class TVistaQuadCheckBox;

class TAuswertungZeitraumPanel : public QWidget {
  Q_OBJECT
public:
  explicit TAuswertungZeitraumPanel(QWidget *parent = nullptr);
  TAuswertungZeitraum Zeitraum() const;
  void SetZeitraum(const TAuswertungZeitraum &z);
  bool Locked = false;

  TVistaQuadCheckBox *CheckBox_Zeitraum;
  TKSWDateRangeEdits *Zeitraum_Felder;
  QLabel *Label_Zeitraum_Vom;
  TKSWDatePickerEdit *Edit_Zeitraum_Vom;
  QLabel *Label_Zeitraum_Bis;
  TKSWDatePickerEdit *Edit_Zeitraum_Bis;

signals:
  void Geaendert();

private:
  void CheckBox_ZeitraumClick();
  void UpdateEnabled();
};

class TAuswertungVerlaufPanel : public QWidget {
  Q_OBJECT
public:
  explicit TAuswertungVerlaufPanel(QWidget *parent = nullptr);
  TVerlaufOptionen Optionen() const;
  void SetOptionen(const TVerlaufOptionen &o);
  bool Werte() const;
  void SetWerte(bool on);
  bool Locked = false;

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
};
