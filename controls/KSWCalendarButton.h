/*
 * Declares the arrow widget. Its mode is fixed at construction and picks both the triangle's
 * direction and the tooltip, and the widget reports a completed left click through Clicked.
 */
#pragma once
// The previous/next month arrow of the month calendar.

#include "KSWDatePickerTypes.h"

#include <QColor>
#include <QWidget>

class TCalendarButton : public QWidget {
  Q_OBJECT
public:
  TCalendarButton(TMonthCalendarButtonMode mode, QWidget *parent = nullptr);

  TMonthCalendarButtonMode Mode() const { return FMode; }
  void SetColors(const QColor &buttonColor, const QColor &buttonSelColor);
  bool MouseOver() const { return FMouseOver; }
  QSize sizeHint() const override { return QSize(20, 20); }

signals:
  void Clicked();

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  TMonthCalendarButtonMode FMode;
  QColor FButtonColor, FButtonSelColor;
  bool FMouseOver = false;
  // Set by a left press and cleared by any release; while it is set, the hover colour is
  // suppressed.
  bool FDown = false;
};
