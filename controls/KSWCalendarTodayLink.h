/*
 * Declares the today link. It keeps the date and its caption together, takes its colours from its
 * owner and signals a completed left click.
 */
#pragma once
// The calendar's link "Heute: <date>" that jumps to today.

#include <QColor>
#include <QDate>
#include <QWidget>

class TCalendarTodayLink : public QWidget {
  Q_OBJECT
public:
  explicit TCalendarTodayLink(QWidget *parent = nullptr);

  QString Caption() const { return FCaption; }
  QDate Date() const { return FDate; }
  void SetDate(const QDate &today);
  void SetColors(const QColor &backColor, const QColor &linkColor, const QColor &linkSelColor);
  bool MouseOver() const { return FMouseOver; }

signals:
  void Clicked();

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  // Set only through SetDate, together with the caption.
  QDate FDate;
  QString FCaption;
  QColor FBackColor, FLinkColor, FLinkSelColor;
  bool FMouseOver = false;
  // Set by a left press and cleared on every release; a click needs it.
  bool FPressed = false;
};
