#pragma once
// The "vom"/"bis" pair of a period: two labels and two flat date fields. When a date is finished and
// both are dates, "bis" is moved to one month after "vom" if "vom" lies after it, and the change is
// reported. The views lay the four controls out themselves.

#include "KSWDatePickerTypes.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;
class TKSWDatePickerEdit;

class TKSWDateRangeEdits : public QObject {
  Q_OBJECT
public:
  TKSWDateRangeEdits(QWidget *parent, TCalenderAlign align);

  QString Von() const;
  QString Bis() const;
  // Sets both texts without reporting a change.
  void SetTexts(const QString &von, const QString &bis);
  void SetEnabled(bool on);
  // While true (the view fills its controls) changes are neither corrected nor reported.
  bool Locked = false;

  QLabel *LabelVom;
  TKSWDatePickerEdit *EditVom;
  QLabel *LabelBis;
  TKSWDatePickerEdit *EditBis;

signals:
  void Geaendert();

private:
  void DateEntered();
};
