#pragma once
// The period choice of the bookings view: the list of six periods and the "vom" and "bis" fields.
// It reports when the view is to load again; the range itself comes from Unit_Zeitraum.

#include <QWidget>

class QLabel;
class TKSWDatePickerEdit;
class TKSWDateRangeEdits;
class TKSWDsgComboBox;

class TBuchungenZeitraum : public QWidget {
  Q_OBJECT
public:
  explicit TBuchungenZeitraum(QWidget *parent = nullptr);

  int Index() const;
  QString Von() const;
  QString Bis() const;
  // Fills the controls without reporting a change, then sets the enabled states.
  void SetWerte(int index, const QString &von, const QString &bis);
  // While true (the view fills its controls) changes are not reported and dates not corrected.
  bool Locked = false;

  QLabel *Label_Ansicht;
  TKSWDsgComboBox *ComboBox_Ansicht;
  TKSWDateRangeEdits *Zeitraum_Felder;
  QLabel *Label_Zeitraum_Vom;
  TKSWDatePickerEdit *Edit_Zeitraum_Vom;
  QLabel *Label_Zeitraum_Bis;
  TKSWDatePickerEdit *Edit_Zeitraum_Bis;

signals:
  void Geaendert();

private:
  void ComboBox_AnsichtChange();
  void UpdateEnabled();
};
