/*
 * Keeps a displayed month (FYear, FMonth) apart from a chosen date (FCalDate, FItemIndex) and
 * shows them through 31 day cells made once, two arrow buttons, a today link and a quick-change
 * overlay. Most setters change state and call UpdateLayout, which closes the overlay, rebuilds the
 * caption and runs ApplyDays. ApplyDays resets every cell, hides the cells past the month's end
 * and places the rest. ApplySize fixes the widget's size and places the buttons and the link.
 * paintEvent draws only the frame, title band, day names and week numbers, since the days are
 * child widgets.
 */
#include "KSWMonthCalendar.h"

#include "Holidays.h"
#include "KSWCalendarAccessible.h"
#include "KSWCalendarButton.h"
#include "KSWCalendarItem.h"
#include "KSWCalendarLayout.h"
#include "KSWCalendarQuickChange.h"
#include "KSWCalendarTodayLink.h"
#include "Unit_Func_Msg.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QTimer>
#include <algorithm>

using namespace CalendarMetrics;

// The cells are never recreated, so FItems[day - 1] stays the cell for that day number and later
// code only hides, shows and moves it.
TKSWMonthCalendar::TKSWMonthCalendar(QWidget *parent) : QWidget(parent)
{
  InstallCalendarAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setFont(QFont(QStringLiteral("Arial"), 10));
  for (int day = 1; day <= 31; ++day) {
    auto *item = new TCalendarItem(day, this);
    connect(item, &TCalendarItem::Clicked, this, &TKSWMonthCalendar::ItemClicked);
    item->hide();
    FItems[day - 1] = item;
  }
  FBtnBack = new TCalendarButton(bmCalBack, this);
  FBtnNext = new TCalendarButton(bmCalNext, this);
  connect(FBtnBack, &TCalendarButton::Clicked, this, &TKSWMonthCalendar::BackClicked);
  connect(FBtnNext, &TCalendarButton::Clicked, this, &TKSWMonthCalendar::NextClicked);
  FTodayLink = new TCalendarTodayLink(this);
  connect(FTodayLink, &TCalendarTodayLink::Clicked, this, &TKSWMonthCalendar::TodayClicked);
  FQuickChange = new TCalendarQuickChange(this);
  connect(FQuickChange, &TCalendarQuickChange::Chosen, this, &TKSWMonthCalendar::QuickChosen);
  // Closing through SetQuickChangeMode resets the overlay's geometry and visibility the same way
  // as every other close.
  connect(FQuickChange, &TCalendarQuickChange::Dismissed, this, [this] { SetQuickChangeMode(qcClosed); });

  FToday = Today();
  FTodayLink->SetDate(FToday);
  FCalDate = FToday;
  FYear = FToday.year();
  FMonth = FToday.month();
  FItemIndex = FToday.day();

  // Refreshes the today link after midnight.
  FTimer = new QTimer(this);
  // The clock is polled every 5000 ms, and RefreshToday returns early while the date is unchanged,
  // so most ticks do nothing.
  FTimer->setInterval(5000);
  connect(FTimer, &QTimer::timeout, this, &TKSWMonthCalendar::RefreshToday);
  FTimer->start();

  // ApplySize runs only after the buttons and the link exist, because it sets their geometry.
  ApplySize();
  ApplyColorsToParts();
  UpdateLayout();
}

// A day past the month's length is ignored, any negative day is stored as -1 (no chosen day), and
// 0 is stored without touching FCalDate. Example: in February 2023, SetItemIndex(30) returns at
// once, and SetItemIndex(-5) stores -1 so ApplyDays marks no cell.
void TKSWMonthCalendar::SetItemIndex(int day)
{
  const QDate first(FYear, FMonth, 1);
  if (day > first.daysInMonth())
    return;
  FItemIndex = day < 0 ? -1 : day;
  // Computed before FCalDate is overwritten, so OnChange fires only for a real change of date.
  const bool changed = FItemIndex > 0 && FCalDate != QDate(FYear, FMonth, FItemIndex);
  if (FItemIndex > 0)
    FCalDate = QDate(FYear, FMonth, FItemIndex);
  UpdateLayout();
  if (changed)
    emit OnChange();
}

void TKSWMonthCalendar::SetMonth(int month)
{
  // Only the displayed month moves: FCalDate stays, so its mark shows only if it lies in the new
  // month, and no signal is sent.
  if (month < 1 || month > 12 || month == FMonth)
    return;
  FMonth = month;
  UpdateLayout();
}

void TKSWMonthCalendar::SetYear(int year)
{
  // Rejects any year in which QDate cannot build the first of the current month, such as year 0.
  if (!QDate(year, FMonth, 1).isValid() || year == FYear)
    return;
  FYear = year;
  UpdateLayout();
}

// Unlike SetItemIndex, this also switches the display to the date's month and turns a -1 index
// back into a chosen day. The layout is always rebuilt, even when the date is unchanged.
void TKSWMonthCalendar::SetCalDate(const QDate &date)
{
  if (!date.isValid())
    return;
  const bool changed = date != FCalDate;
  FCalDate = date;
  FYear = date.year();
  FMonth = date.month();
  FItemIndex = date.day();
  UpdateLayout();
  if (changed)
    emit OnChange();
}

void TKSWMonthCalendar::SetFrame(bool on)
{
  FFrame = on;
  UpdateLayout();
}

void TKSWMonthCalendar::SetShowKW(bool on)
{
  FShowKW = on;
  // The week column changes both the widget's width and the cell positions that CalendarDayPos
  // computes, so both steps are needed.
  ApplySize();
  UpdateLayout();
}

void TKSWMonthCalendar::SetShowNaviButtons(bool on)
{
  FShowNaviButtons = on;
  // Only the buttons' visibility changes, so no relayout of the days is needed.
  ApplySize();
}

void TKSWMonthCalendar::SetShowTodayLink(bool on)
{
  FShowTodayLink = on;
  ApplySize();
}

void TKSWMonthCalendar::SetShowFocusFrame(bool on)
{
  FShowFocusFrame = on;
  update();
}

void TKSWMonthCalendar::SetRegion(int region)
{
  // Out-of-range regions are dropped silently, and the previous region stays.
  if (region < HolidayRegionMin || region > HolidayRegionMax)
    return;
  FRegion = region;
  UpdateLayout();
}

void TKSWMonthCalendar::SetCalendarStyle(TMonthCalendarStyle style)
{
  FCalendarStyle = style;
  // Replaces the whole colour set, which discards any colours set earlier through
  // SetCalendarColors.
  if (style == csFlat)
    SetFlatColors();
  else
    SetDefaultColors();
}

void TKSWMonthCalendar::SetCalendarColors(const TMonthCalendarColors &colors)
{
  FColors = colors;
  // The buttons, link and overlay get their colours here; the day cells get theirs in ApplyDays
  // through UpdateLayout.
  ApplyColorsToParts();
  UpdateLayout();
}

void TKSWMonthCalendar::SetDefaultColors()
{
  TMonthCalendarColors c;
  c.SetDefaultColors();
  SetCalendarColors(c);
}

void TKSWMonthCalendar::SetFlatColors()
{
  TMonthCalendarColors c;
  c.SetFlatColors();
  SetCalendarColors(c);
}

bool TKSWMonthCalendar::IsDateInMonth(const QDate &date) const
{
  return date.isValid() && date.year() == FYear && date.month() == FMonth;
}

void TKSWMonthCalendar::ClearTermine()
{
  FTermine.clear();
  ApplyDays();
}

void TKSWMonthCalendar::SetTermin(const QDate &date)
{
  if (!date.isValid())
    return;
  // Kept by date, so a mark stays with its day when the month changes.
  FTermine.insert(date);
  // A date already marked is absorbed by the set; marks are removed only by ClearTermine.
  ApplyDays();
}

void TKSWMonthCalendar::PrevMonth()
{
  StepMonth(-1);
}

void TKSWMonthCalendar::NextMonth()
{
  StepMonth(1);
}

void TKSWMonthCalendar::StepMonth(int months)
{
  // The chosen day stays; CalendarStepMonth shortens it for a shorter month.
  const int day = FItemIndex > 0 ? FItemIndex : FCalDate.day();
  // Clamped because FCalDate may lie in a longer month. Example: February 2023 is shown, no day is
  // chosen, and FCalDate is 31 January, so day 31 becomes 28 and from is 28 February; QDate(2023,
  // 2, 31) would be invalid.
  const QDate from(FYear, FMonth, std::min(day, QDate(FYear, FMonth, 1).daysInMonth()));
  const QDate to = CalendarStepMonth(from, months);
  // If CalendarStepMonth yields an invalid date, nothing changes and neither signal fires.
  if (!to.isValid())
    return;
  SetCalDate(to);
  // Sent after SetCalDate, so OnChange, if the date changed, comes first.
  emit OnMonthChange();
}

TQuickChangeMode TKSWMonthCalendar::QuickChangeMode() const
{
  return FQuickChange->Mode();
}

void TKSWMonthCalendar::SetQuickChangeMode(TQuickChangeMode mode)
{
  const QDate today = Today();
  // Recomputed on every call, so the overlay fits the current size: it starts under the title at y
  // = 20 and leaves out the link's 18-pixel strip while the link is shown.
  FQuickChange->setGeometry(3, 20, width() - 6, (FShowTodayLink ? height() - 18 : height()) - 22);
  // The last argument is today's month in month mode and today's year otherwise.
  FQuickChange->Fill(mode, FYear, mode == qcMonths ? today.month() : today.year());
  FQuickChange->setVisible(mode != qcClosed);
  // Raised so that it covers the day cells, which are created before it.
  if (mode != qcClosed)
    FQuickChange->raise();
}

void TKSWMonthCalendar::RefreshToday()
{
  const QDate today = Today();
  if (today == FToday)
    return;
  FToday = today;
  FTodayLink->SetDate(today);
  // ApplyDays ends with update(), so the title colours also follow the new day.
  ApplyDays();
}

void TKSWMonthCalendar::ApplySize()
{
  setFixedSize(FShowKW ? Width : WidthNoKW, FShowTodayLink ? Height : HeightNoLink);
  FBtnBack->setGeometry(2, 4, CellSize, CellSize);
  // The next button sits 18 pixels from the right edge, mirroring the back button's 2-pixel
  // offset.
  FBtnNext->setGeometry(width() - 18, 4, CellSize, CellSize);
  FBtnBack->setVisible(FShowNaviButtons);
  FBtnNext->setVisible(FShowNaviButtons);
  FTodayLink->setGeometry(4, height() - 22, width() - 8, 18);
  FTodayLink->setVisible(FShowTodayLink);
  FTodayLink->raise();
  update();
}

void TKSWMonthCalendar::ApplyColorsToParts()
{
  FBtnBack->SetColors(FColors.ButtonColor, FColors.ButtonSelColor);
  FBtnNext->SetColors(FColors.ButtonColor, FColors.ButtonSelColor);
  FTodayLink->SetColors(FColors.LinkBackColor, FColors.LinkColor, FColors.LinkSelColor);
  FQuickChange->SetColors(FColors.TextColor, FColors.BackColor, FColors.QuickNowColor);
}

void TKSWMonthCalendar::UpdateLayout()
{
  // Every layout refresh closes the overlay, including changes of region, colours or week column.
  SetQuickChangeMode(qcClosed);
  FCaption = CalendarMonthCaption(FYear, FMonth);
  ApplyDays();
}

void TKSWMonthCalendar::ApplyDays()
{
  const QDate first(FYear, FMonth, 1);
  const int days = first.daysInMonth();
  // FShownMonth lets hover states and a shown tooltip be cleared only when the month really
  // changes, not on a colour or today refresh.
  const bool otherMonth = first != FShownMonth;
  FShownMonth = first;
  if (otherMonth && isVisible() && QToolTip::isVisible())
    QToolTip::hideText();  // a day's hint would name the day the cell showed before
  for (int day = 1; day <= 31; ++day) {
    TCalendarItem *item = FItems[day - 1];
    if (otherMonth)
      item->ClearMouseOver();
    // Every flag is reset before it is reassigned, so no mark carries over from the previous
    // month.
    item->Sunday = item->IsToday = item->IsCalDate = item->MultiDate = item->Selected = false;
    item->IsTermin = false;
    item->HolidayName.clear();
    // Example: going from January (31 days) to April (30) hides cell 31 and gives it an invalid
    // date.
    if (day > days) {
      item->hide();
      item->SetDate(QDate());
      continue;
    }
    const QDate date(FYear, FMonth, day);
    item->SetDate(date);
    item->SetCaption(QString::number(day));
    item->BackColor = FColors.BackColor;
    item->TextColor = FColors.TextColor;
    item->DateBackColor = FColors.DateBackColor;
    item->DateTextColor = FColors.DateTextColor;
    item->SundayColor = FColors.SundayColor;
    item->TerminColor = FColors.TerminColor;
    item->NowFrameColor = FColors.NowFrameColor;
    item->IsToday = date == FToday;
    // An index of -1 hides the chosen mark even while FCalDate lies in the displayed month.
    item->IsCalDate = FItemIndex >= 0 && date == FCalDate;
    item->HolidayName = HolidayName(date, FRegion);
    // Holidays set the Sunday flag too, so they are drawn like Sundays.
    item->Sunday = date.dayOfWeek() == 7 || !item->HolidayName.isEmpty();
    item->IsTermin = FTermine.contains(date);
    item->setToolTip(CalendarDayHint(date, FRegion));
    item->move(CalendarDayPos(date, FShowKW));
    item->show();
    item->update();
  }
  // Keeps the link on top of cells that were just moved and shown.
  FTodayLink->raise();
  update();
}

void TKSWMonthCalendar::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const int w = width();
  p.fillRect(rect(), FColors.BackColor);
  if (FFrame) {
    p.setPen(FColors.FrameColor);
    p.drawRect(0, 0, w - 1, height() - 1);
  }

  // Title band, green for the current month.
  const bool now = FYear == FToday.year() && FMonth == FToday.month();
  const QColor c1 = now ? FColors.CaptionTodayColor1 : FColors.CaptionColor1;
  const QColor c2 = now ? FColors.CaptionTodayColor2 : FColors.CaptionColor2;
  const QColor c3 = now ? FColors.CaptionTodayColor3 : FColors.CaptionColor3;
  const QColor c4 = now ? FColors.CaptionTodayColor4 : FColors.CaptionColor4;
  QLinearGradient upper(0, 2, 0, 8);
  upper.setColorAt(0, c1);
  upper.setColorAt(1, c2);
  // QRect from two points includes both corners, so the bands cover rows 2 to 7 and 8 to 21 of the
  // 22-pixel title.
  p.fillRect(QRect(QPoint(2, 2), QPoint(w - 3, 7)), upper);
  QLinearGradient lower(0, 8, 0, 22);
  lower.setColorAt(0, c3);
  lower.setColorAt(1, c4);
  p.fillRect(QRect(QPoint(2, 8), QPoint(w - 3, 21)), lower);
  p.setFont(font());
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, w, 22), Qt::AlignCenter, FCaption);

  // Day names, Sunday in the Sunday colour.
  const int namesX = FShowKW ? 30 : 8;
  const TShortDays &names = CalendarShortDays();
  for (int i = 0; i < 7; ++i) {
    // Column 6, the last, is drawn in SundayColor.
    p.setPen(i == 6 ? FColors.SundayColor : QColor(Qt::black));
    p.drawText(QRect(namesX + CellSize * i, 22, CellSize, 20), Qt::AlignCenter, names[i]);
  }
  p.setPen(FColors.WeekTextColor);
  p.drawLine(4, 38, w - 4, 38);

  if (FShowFocusFrame && hasFocus()) {
    QPen dotted(Qt::black);
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    // Drawn after the title band, so the dotted frame lies over it.
    p.drawRect(2, 2, w - 5, height() - 5);
  }

  if (FShowKW) {
    p.setPen(FColors.WeekTextColor);
    const int lineHeight = p.fontMetrics().height();
    p.drawText(QRect(6, 22, 40, lineHeight), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Kw"));
    // One week number per displayed row, right-aligned in a 22-pixel column that starts at the
    // same y (42) as the first row of days.
    const QList<int> weeks = CalendarRowWeeks(FYear, FMonth);
    for (int row = 0; row < weeks.size(); ++row)
      p.drawText(QRect(0, 42 + CellSize * row, 22, lineHeight), Qt::AlignRight | Qt::AlignTop,
                 QString::number(weeks.at(row)));
  }
}

void TKSWMonthCalendar::keyPressEvent(QKeyEvent *event)
{
  switch (event->key()) {
  case Qt::Key_PageUp:
    PrevMonth();
    return;
  case Qt::Key_PageDown:
    NextMonth();
    return;
  // Escape is consumed only while the overlay is open; otherwise it goes to the base class and can
  // reach a parent.
  case Qt::Key_Escape:
    if (QuickChangeMode() != qcClosed) {
      SetQuickChangeMode(qcClosed);
      return;
    }
    break;
  default:
    break;
  }
  QWidget::keyPressEvent(event);
}

void TKSWMonthCalendar::mouseReleaseEvent(QMouseEvent *event)
{
  // The title strip leaves out 18 pixels at each side, where the arrow buttons sit, so a click on
  // an arrow does not cycle the overlay.
  if (event->button() == Qt::LeftButton && TitleStrip().contains(event->position().toPoint())) {
    // closed -> months -> years -> closed
    const TQuickChangeMode mode = QuickChangeMode();
    SetQuickChangeMode(mode == qcClosed ? qcMonths : mode == qcMonths ? qcYears : qcClosed);
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TKSWMonthCalendar::enterEvent(QEnterEvent *event)
{
  emit OnMouseEnter();
  QWidget::enterEvent(event);
}

void TKSWMonthCalendar::leaveEvent(QEvent *event)
{
  emit OnMouseLeave();
  QWidget::leaveEvent(event);
}

void TKSWMonthCalendar::focusInEvent(QFocusEvent *event)
{
  update();
  QWidget::focusInEvent(event);
}

void TKSWMonthCalendar::focusOutEvent(QFocusEvent *event)
{
  update();
  QWidget::focusOutEvent(event);
}

void TKSWMonthCalendar::ItemClicked(int day)
{
  // Focus is taken first, so the focus frame shows on the calendar that was clicked.
  setFocus(Qt::MouseFocusReason);
  SetItemIndex(day);
  // OnChange from SetItemIndex, if the date changed, comes first; OnItemClick is sent on every
  // click, even on the day already chosen.
  emit OnItemClick(QDate(FYear, FMonth, day).toString(QStringLiteral("dd.MM.yyyy")));
}

void TKSWMonthCalendar::TodayClicked()
{
  // RefreshToday runs first, so a click just after midnight goes to the new day rather than the
  // day before.
  RefreshToday();
  SetCalDate(FToday);
  emit OnTodayClicked();
}

void TKSWMonthCalendar::BackClicked()
{
  // While the overlay is open the arrows step between its levels.
  switch (QuickChangeMode()) {
  case qcYears:
    SetQuickChangeMode(qcMonths);
    return;
  case qcMonths:
    SetQuickChangeMode(qcClosed);
    return;
  case qcClosed:
    PrevMonth();
    return;
  }
}

// Mirrors BackClicked: forward goes from months to years to closed.
void TKSWMonthCalendar::NextClicked()
{
  switch (QuickChangeMode()) {
  case qcMonths:
    SetQuickChangeMode(qcYears);
    return;
  case qcYears:
    SetQuickChangeMode(qcClosed);
    return;
  case qcClosed:
    NextMonth();
    return;
  }
}

void TKSWMonthCalendar::QuickChosen(TQuickChangeMode mode, int value)
{
  // Keeps the chosen day of the displayed month, or FCalDate when no day there is chosen.
  const QDate from = FItemIndex > 0 ? QDate(FYear, FMonth, FItemIndex) : FCalDate;
  // In month mode the value is a month used with FYear; in year mode it is a year used with
  // FMonth.
  const QDate to = mode == qcMonths ? CalendarMoveTo(from, FYear, value) : CalendarMoveTo(from, value, FMonth);
  if (to.isValid())
    SetCalDate(to);
  // The overlay closes and OnMonthChange fires even when the move gave an invalid date and nothing
  // changed.
  SetQuickChangeMode(qcClosed);
  emit OnMonthChange();
}
