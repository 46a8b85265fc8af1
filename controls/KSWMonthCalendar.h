#pragma once
// The month calendar: a sheet of one month with ISO week numbers, today's frame, Sundays and
// holidays, arrows for the months, a link to today and a quick change of month and year.

#include "KSWCalendarColors.h"
#include "KSWDatePickerTypes.h"

#include <QDate>
#include <QSet>
#include <QWidget>
#include <array>

class QTimer;
class TCalendarItem;
class TCalendarButton;
class TCalendarTodayLink;
class TCalendarQuickChange;

class TKSWMonthCalendar : public QWidget {
  Q_OBJECT
public:
  explicit TKSWMonthCalendar(QWidget *parent = nullptr);

  // The month title, e.g. "Januar 2024".
  QString Caption() const { return FCaption; }
  // Chosen day of the displayed month; -1 shows no chosen day.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int day);
  int Month() const { return FMonth; }
  void SetMonth(int month);
  int Year() const { return FYear; }
  void SetYear(int year);
  // The chosen date; setting it shows its month.
  QDate CalDate() const { return FCalDate; }
  void SetCalDate(const QDate &date);

  bool Frame() const { return FFrame; }
  void SetFrame(bool on);
  bool ShowKW() const { return FShowKW; }
  void SetShowKW(bool on);
  bool ShowNaviButtons() const { return FShowNaviButtons; }
  void SetShowNaviButtons(bool on);
  bool ShowTodayLink() const { return FShowTodayLink; }
  void SetShowTodayLink(bool on);
  bool ShowFocusFrame() const { return FShowFocusFrame; }
  void SetShowFocusFrame(bool on);
  // Holiday region, 0 to 17; other values are refused.
  int Region() const { return FRegion; }
  void SetRegion(int region);
  TMonthCalendarStyle CalendarStyle() const { return FCalendarStyle; }
  void SetCalendarStyle(TMonthCalendarStyle style);
  const TMonthCalendarColors &CalendarColors() const { return FColors; }
  void SetCalendarColors(const TMonthCalendarColors &colors);
  void SetDefaultColors();
  void SetFlatColors();

  int CalendarExID = 0;

  // True when the date lies within the displayed month.
  bool IsDateInMonth(const QDate &date) const;
  void ClearTermine();
  void SetTermin(const QDate &date);

  // One month back or forward, as the arrows and PageUp/PageDown do.
  void PrevMonth();
  void NextMonth();
  TQuickChangeMode QuickChangeMode() const;
  void SetQuickChangeMode(TQuickChangeMode mode);
  // Follows the clock: the today link, today's frame and the title colours.
  void RefreshToday();
  // Runs RefreshToday every five seconds.
  QTimer *TodayTimer() const { return FTimer; }

  TCalendarItem *Item(int day) const { return FItems.at(day - 1); }
  TCalendarButton *BackButton() const { return FBtnBack; }
  TCalendarButton *NextButton() const { return FBtnNext; }
  TCalendarTodayLink *TodayLink() const { return FTodayLink; }
  TCalendarQuickChange *QuickChange() const { return FQuickChange; }
  QRect TitleStrip() const { return QRect(18, 0, width() - 36, 18); }

signals:
  void OnChange();
  void OnMonthChange();
  void OnTodayClicked();
  void OnItemClick(const QString &dateStr);
  void OnMouseEnter();
  void OnMouseLeave();

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void UpdateLayout();
  void ApplyDays();
  void ApplySize();
  void ApplyColorsToParts();
  void StepMonth(int months);
  void ItemClicked(int day);
  void TodayClicked();
  void BackClicked();
  void NextClicked();
  void QuickChosen(TQuickChangeMode mode, int value);

  std::array<TCalendarItem *, 31> FItems{};
  TCalendarButton *FBtnBack = nullptr;
  TCalendarButton *FBtnNext = nullptr;
  TCalendarTodayLink *FTodayLink = nullptr;
  TCalendarQuickChange *FQuickChange = nullptr;
  QTimer *FTimer = nullptr;
  TMonthCalendarColors FColors;
  QSet<QDate> FTermine;
  QString FCaption;
  QDate FToday;
  QDate FCalDate;
  QDate FShownMonth;  // the first of the month the cells show
  int FItemIndex = 0;
  int FMonth = 1;
  int FYear = 2000;
  int FRegion = 0;
  bool FFrame = true;
  bool FShowKW = true;
  bool FShowNaviButtons = true;
  bool FShowTodayLink = true;
  bool FShowFocusFrame = true;
  TMonthCalendarStyle FCalendarStyle = csStandard;
};
