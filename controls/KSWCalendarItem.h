#pragma once
// One day cell of the month calendar.

#include <QColor>
#include <QDate>
#include <QWidget>

class TCalendarItem : public QWidget {
  Q_OBJECT
public:
  explicit TCalendarItem(int day, QWidget *parent = nullptr);

  int Day() const { return FDay; }
  QDate Date() const { return FDate; }
  void SetDate(const QDate &date) { FDate = date; }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString &caption);

  // State; the owner repaints after changing it.
  bool Selected = false;
  bool Sunday = false;     // also set for holidays
  bool IsToday = false;
  bool IsCalDate = false;
  bool MultiDate = false;
  bool IsTermin = false;
  QString HolidayName;

  QColor BackColor, TextColor, DateBackColor, DateTextColor, SundayColor, TerminColor, NowFrameColor;

  bool MouseOver() const { return FMouseOver; }
  // The cell under a still mouse stands for another day once the month changes.
  void ClearMouseOver();
  QSize sizeHint() const override { return QSize(20, 20); }

signals:
  void Clicked(int day);

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  int FDay;
  QDate FDate;
  QString FCaption;
  bool FMouseOver = false;
  bool FPressed = false;
};
