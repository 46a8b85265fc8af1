#pragma once
// The drop-down of a date field: one month calendar in a borderless pop-up window.

#include "KSWDatePickerTypes.h"
#include "KSWDropWindow.h"

#include <QDate>

class TKSWMonthCalendar;

class TCalendarForm : public TKSWDropWindow {
  Q_OBJECT
public:
  explicit TCalendarForm(QWidget *parent = nullptr);

  TPickerEditStyle CalendarStyle() const { return FCalendarStyle; }
  void SetCalendarStyle(TPickerEditStyle style);
  void SetCalendarDate(const QDate &date);
  // The calendar's date as "dd.mm.yyyy".
  QString CalendarDateString() const;
  TKSWMonthCalendar *Calendar() const { return FCalendar; }

signals:
  void OnDayClick(const QString &dateStr);
  void OnTodayClick();
  // Enter, Esc, Tab or F4: close without a change.
  void OnCloseKey();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  TKSWMonthCalendar *FCalendar;
  TPickerEditStyle FCalendarStyle = pesStandard;
};
