/*
 * Builds the drop-down's content: one month calendar filling a fixed-size window, with its day and
 * today clicks passed on as the form's own signals. An event filter on the calendar catches
 * closing keys before the calendar handles them. Focus goes to the calendar on show and through
 * the focus proxy.
 */
#include "KSWCalendarForm.h"

#include "KSWCalendarLayout.h"
#include "KSWMonthCalendar.h"

#include <QKeyEvent>

TCalendarForm::TCalendarForm(QWidget *parent) : TKSWDropWindow(parent)
{
  FCalendar = new TKSWMonthCalendar(this);
  FCalendar->move(0, 0);
  FCalendar->SetShowFocusFrame(false);
  FCalendar->SetCalendarStyle(csStandard);
  // Fixed to the full size in the metrics, the one that includes week numbers and the today link.
  setFixedSize(CalendarMetrics::Width, CalendarMetrics::Height);
  // Signal-to-signal connections: the form re-emits the calendar's signals with the same
  // arguments.
  connect(FCalendar, &TKSWMonthCalendar::OnItemClick, this, &TCalendarForm::OnDayClick);
  connect(FCalendar, &TKSWMonthCalendar::OnTodayClicked, this, &TCalendarForm::OnTodayClick);
  FCalendar->installEventFilter(this);
  setFocusProxy(FCalendar);
}

void TCalendarForm::SetCalendarStyle(TPickerEditStyle style)
{
  FCalendarStyle = style;
  FCalendar->SetCalendarStyle(style == pesFlat ? csFlat : csStandard);
}

void TCalendarForm::SetCalendarDate(const QDate &date)
{
  FCalendar->SetCalDate(date);
}

QString TCalendarForm::CalendarDateString() const
{
  // An invalid calendar date yields an empty string.
  return FCalendar->CalDate().toString(QStringLiteral("dd.MM.yyyy"));
}

bool TCalendarForm::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == FCalendar && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
      // Esc first closes the calendar's quick-change overlay.
      if (FCalendar->QuickChangeMode() != qcClosed)
        return false;
      [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
      emit OnCloseKey();
      // Returning true consumes the key, so the calendar never sees it.
      return true;
    default:
      break;
    }
  }
  return TKSWDropWindow::eventFilter(watched, event);
}

void TCalendarForm::showEvent(QShowEvent *event)
{
  TKSWDropWindow::showEvent(event);
  // Runs after the base show, so the calendar gets focus once the window is visible.
  FCalendar->setFocus(Qt::PopupFocusReason);
}
