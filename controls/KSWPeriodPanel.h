#pragma once
// The period choice of the views: a choice whether a date range applies, then "vom" and "bis" in two
// flat date fields that are enabled only while it does. When a date is finished and both are dates,
// "bis" is moved to one month after "vom" if "vom" lies after it. Every change the user makes is
// reported; what the program fills in is not.

#include "KSWDatePickerTypes.h"

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class TKSWDatePickerEdit;
class TKSWDsgComboBox;
class TVistaQuadCheckBox;

// pcList: a caption over the list of the six periods of ZeitraumNamen(); the range applies with
// "Nach Zeitraum", and the "vom"/"bis" captions grey with their fields.
// pcCheckBox: a check box with the caption; the range applies while it is checked, and only the
// fields grey.
enum TPeriodChoice { pcList, pcCheckBox };

class TKSWPeriodPanel : public QWidget {
  Q_OBJECT
public:
  // align: the side to which the fields' calendars open.
  TKSWPeriodPanel(TPeriodChoice choice, const QString &caption, TCalenderAlign align, QWidget *parent = nullptr);

  // The chosen period of ZeitraumNamen(); the check box chooses between "Alle Buchungen" (0) and
  // ZeitraumNachDatum.
  int Index() const;
  // The range of the fields applies.
  bool NachDatum() const;
  QString Von() const;
  QString Bis() const;
  // Fills the controls without reporting a change, then sets the enabled states.
  void SetWerte(int index, const QString &von, const QString &bis);
  // Margins 0, rows 4 pixels apart; a view with its own spacing sets it here.
  QGridLayout *Grid() const { return FGrid; }

  // With pcList: the caption and the list; with pcCheckBox: the check box. The others are null.
  QLabel *Label_Zeitraum = nullptr;
  TKSWDsgComboBox *ComboBox_Zeitraum = nullptr;
  TVistaQuadCheckBox *CheckBox_Zeitraum = nullptr;
  QLabel *Label_Zeitraum_Vom;
  TKSWDatePickerEdit *Edit_Zeitraum_Vom;
  QLabel *Label_Zeitraum_Bis;
  TKSWDatePickerEdit *Edit_Zeitraum_Bis;

signals:
  void Geaendert();

private:
  void ChoiceChanged();
  void DateEntered();
  void UpdateEnabled();

  QGridLayout *FGrid;
  // True while the program fills the controls: their change signals neither correct nor report.
  bool FFuellen = false;
};
