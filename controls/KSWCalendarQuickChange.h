#pragma once
// The month calendar's overlay for a quick change of month or year.

#include "KSWDatePickerTypes.h"

#include <QColor>
#include <QList>
#include <QWidget>

class TCalendarQuickLabel;

class TCalendarQuickChange : public QWidget {
  Q_OBJECT
public:
  explicit TCalendarQuickChange(QWidget *parent = nullptr);

  TQuickChangeMode Mode() const { return FMode; }
  // Fills the twelve labels: the months, or the years around the displayed one.
  void Fill(TQuickChangeMode mode, int displayedYear, int nowValue);
  void SetColors(const QColor &textColor, const QColor &backColor, const QColor &nowColor);
  const QList<TCalendarQuickLabel *> &Labels() const { return FLabels; }

signals:
  void Chosen(TQuickChangeMode mode, int value);
  void Dismissed();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  TQuickChangeMode FMode = qcClosed;
  int FNowValue = 0;
  QList<TCalendarQuickLabel *> FLabels;
  QColor FTextColor, FBackColor, FNowColor;
};
