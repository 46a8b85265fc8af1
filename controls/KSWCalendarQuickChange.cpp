/*
 * Builds and owns the overlay's twelve labels and turns their clicks into Chosen with the current
 * mode; a left click on the overlay's own background emits Dismissed. Fill replaces the previous
 * labels each time it runs. It also stores the mode and the now value that the click handler and
 * SetColors reuse.
 */
#include "KSWCalendarQuickChange.h"

#include "KSWCalendarLayout.h"
#include "KSWCalendarQuickLabel.h"

#include <QMouseEvent>
#include <QPainter>

TCalendarQuickChange::TCalendarQuickChange(QWidget *parent)
    : QWidget(parent), FTextColor(0x003567), FBackColor(0xF4F4F2), FNowColor(0xD7EBE2)
{
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TCalendarQuickChange::Fill(TQuickChangeMode mode, int displayedYear, int nowValue)
{
  // A label may be the sender of the click that closes the overlay, so it goes later.
  for (TCalendarQuickLabel *label : std::as_const(FLabels)) {
    // Hidden at once, so they vanish before their deferred deletion.
    label->hide();
    label->deleteLater();
  }
  FLabels.clear();
  FMode = mode;
  FNowValue = nowValue;
  // The closed mode only clears the labels; the overlay's own visibility is left to the caller.
  if (mode == qcClosed)
    return;
  static const int columns[3] = {15, 75, 135};
  static const int rows[4] = {12, 42, 72, 102};
  for (int i = 0; i < 12; ++i) {
    // Years run from six before the displayed year to five after it; for 2024 that is 2018 to
    // 2029.
    const int value = mode == qcMonths ? i + 1 : displayedYear - 6 + i;
    const QString text = mode == qcMonths ? CalendarShortMonthName(value) : QString::number(value);
    // Fills three columns by four rows, row by row: label 7 lands at column 75, row 72.
    auto *label = new TCalendarQuickLabel(value, text, QPoint(columns[i % 3], rows[i / 3]), this);
    label->SetColors(FTextColor, FBackColor, FNowColor, value == nowValue);
    // The lambda reads FMode when the click arrives, and Fill has set it for these labels.
    connect(label, &TCalendarQuickLabel::Clicked, this, [this](int v) { emit Chosen(FMode, v); });
    label->show();
    FLabels << label;
  }
}

void TCalendarQuickChange::SetColors(const QColor &textColor, const QColor &backColor, const QColor &nowColor)
{
  FTextColor = textColor;
  FBackColor = backColor;
  FNowColor = nowColor;
  for (TCalendarQuickLabel *label : std::as_const(FLabels))
    label->SetColors(textColor, backColor, nowColor, label->Value() == FNowValue);
  update();
}

void TCalendarQuickChange::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  p.fillRect(rect(), FBackColor);
}

void TCalendarQuickChange::mouseReleaseEvent(QMouseEvent *event)
{
  // A click beside the labels closes the overlay without a change.
  if (event->button() == Qt::LeftButton)
    emit Dismissed();
}
