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

  QSize sizeHint() const override;

signals:
  // After every click on the picker button.
  void OnClickBtn();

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

  TKSWPickerButton *FButton;
  QPointer<TCalendarForm> FCalendarForm;
  TCalenderAlign FCalenderAlign = caRIGHT;
  TPickerEditStyle FPickerEditStyle = pesStandard;
};
