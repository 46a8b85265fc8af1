/*
 * Declares one clickable value of the quick-change overlay. It sits at a resting point given by
 * its parent and reports its value on click, while its colours and now mark come from the overlay.
 */
#pragma once
// One month or year of the calendar's quick-change overlay.

#include <QColor>
#include <QWidget>

class TCalendarQuickLabel : public QWidget {
  Q_OBJECT
public:
  TCalendarQuickLabel(int value, const QString &text, const QPoint &pos, QWidget *parent = nullptr);

  int Value() const { return FValue; }
  QString Text() const { return FText; }
  bool IsNow() const { return FIsNow; }
  void SetColors(const QColor &textColor, const QColor &backColor, const QColor &nowColor, bool isNow);
  bool MouseOver() const { return FMouseOver; }
  QSize sizeHint() const override;

signals:
  void Clicked(int value);

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  void ApplyHover(bool over);

  // The value emitted by Clicked.
  int FValue;
  QString FText;
  // Resting top-left corner in the parent; the hovered position is derived from it.
  QPoint FPos;
  QColor FTextColor, FBackColor, FNowColor;
  bool FIsNow = false;
  bool FMouseOver = false;
  bool FPressed = false;
};
