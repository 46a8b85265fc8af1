#pragma once
// The program's date field: a masked edit for dd.mm.yyyy with a picker button that drops down a
// month calendar. Choosing a day or the today link writes the date into the field.

#include "KSWCalendarForm.h"
#include "KSWDatePickerTypes.h"
#include "KSWDsgMaskEdit.h"

#include <QPointer>

class TKSWPickerButton;

class TKSWDatePickerEdit : public TKSWDsgMaskEdit {
  Q_OBJECT
public:
  explicit TKSWDatePickerEdit(QWidget *parent = nullptr);
  ~TKSWDatePickerEdit() override;

  TKSWPickerButton *Button() const { return FButton; }
  TCalendarForm *CalendarForm() const { return FCalendarForm; }
  bool CalendarShown() const { return FCalendarForm != nullptr; }
  TCalenderAlign CalenderAlign() const { return FCalenderAlign; }
  void SetCalenderAlign(TCalenderAlign align) { FCalenderAlign = align; }
  TPickerEditStyle PickerEditStyle() const { return FPickerEditStyle; }
  void SetPickerEditStyle(TPickerEditStyle style);

  void ShowCalendar();
  void HideCalendar();

  // The date the person typed is finished (focus left, Enter, its last digit typed): reports it
  // when it differs from the last reported or set text. A pause while typing finishes nothing.
  void FinishTyping();

  QSize sizeHint() const override;

signals:
  // After every click on the picker button.
  void OnClickBtn();
  // The person has finished entering a date: typing ended (see FinishTyping), a day or the today
  // link was chosen in the calendar, or Del emptied the field. Text set by the program is not
  // reported. Views check, correct and reload here, never on a half-typed date.
  void OnDateEntered();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void LayoutButton();
  void ButtonClick();
  void CalendarDayClick(const QString &dateStr);
  void CalendarTodayClick();
  void ReportNow();

  TKSWPickerButton *FButton;
  QPointer<TCalendarForm> FCalendarForm;
  TCalenderAlign FCalenderAlign = caRIGHT;
  TPickerEditStyle FPickerEditStyle = pesStandard;
  QString FReportedText;  // the text last reported or set by the program
};
