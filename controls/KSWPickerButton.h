#pragma once
// The small button at the right end of a date field that opens the calendar.

#include "KSWDatePickerTypes.h"

#include <QPointer>
#include <QWidget>

class TKSWPickerButton : public QWidget {
  Q_OBJECT
public:
  explicit TKSWPickerButton(QWidget *parent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &caption);
  TPickerSymbol Symbol() const { return FSymbol; }
  void SetSymbol(TPickerSymbol symbol);
  TPickerEditStyle ButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TPickerEditStyle style);
  bool Disabled() const { return !isEnabled(); }
  void SetDisabled(bool disabled) { setEnabled(!disabled); }
  // Gets the focus on a click before the click runs.
  QWidget *FocusControl() const { return FFocusControl; }
  void SetFocusControl(QWidget *control) { FFocusControl = control; }

  bool Down() const { return FDown; }
  bool MouseOver() const { return FEnter; }
  // Tells assistive technology whether the calendar is open.
  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool expanded) { FExpanded = expanded; }

signals:
  void Clicked();

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void ApplyShape();

  QString FCaption = QStringLiteral("...");
  TPickerSymbol FSymbol = psyPoints;
  TPickerEditStyle FButtonStyle = pesStandard;
  QPointer<QWidget> FFocusControl;
  bool FDown = false;
  bool FEnter = false;
  bool FExpanded = false;
};
