// The date picker edit, its drop-down and the month calendar, driven offscreen.

#include "KSWCalendarButton.h"
#include "KSWCalendarForm.h"
#include "KSWCalendarItem.h"
#include "KSWCalendarLayout.h"
#include "KSWCalendarQuickChange.h"
#include "KSWCalendarQuickLabel.h"
#include "KSWCalendarTodayLink.h"
#include "KSWDatePickerEdit.h"
#include "KSWMonthCalendar.h"
#include "KSWPickerButton.h"
#include "TestSupport.h"
#include "Unit_Func_Msg.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QWindow>

// Drives the date picker field, its drop-down form and the month calendar through Qt Test. Most
// tests show real widgets and feed them synthetic mouse, key, enter and accessibility events; the
// pure layout functions are checked against tables. A single clock hook, installed once, reads the
// file-level FixedNow, and init resets it to 12 June 2024 before every test function. That fixes
// every "today" (the today link, the current-month label, the today frame), and a test may move it
// without affecting the next. Data-driven tests pair a _data table with a function of the same
// name that fetches each column by name; the metatype declaration lets the alignment enum be such
// a column.
Q_DECLARE_METATYPE(TCalenderAlign)

namespace {

// Read by the clock installed in initTestCase on every call, so changing it moves "now" for the
// code under test without reinstalling the hook.
QDateTime FixedNow;

void SetToday(const QDate &date)
{
  // Only the date matters to these tests; the time is simply set to noon.
  FixedNow = QDateTime(date, QTime(12, 0));
}

// Counts the pixels of exactly that colour inside a rectangle of an image.
int CountColor(const QImage &image, const QRect &rect, const QColor &color)
{
  int n = 0;
  // QRect's right() and bottom() are inclusive, hence the <= bounds, so a 20 by 20 cell geometry
  // is scanned as 400 pixels; comparing rgb() ignores the alpha channel.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (image.pixelColor(x, y).rgb() == color.rgb())
        ++n;
  return n;
}

QImage Grab(QWidget *w)
{
  // QWidget::grab renders even an unshown widget, as the drawing test relies on; converting to
  // RGB32 makes pixelColor return opaque colours that compare equal to plain QColor values.
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The field's text when it holds no date: blanks in the day, month and year places (two, two and
// four) with only the separating dots.
const QString EmptyDate = QStringLiteral("  .  .    ");

}  // namespace

class TestDatePicker : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    // Installed once for the whole run; the lambda reads FixedNow at each call rather than
    // capturing its value.
    SetClock([] { return FixedNow; });
  }
  // Runs before every test function, undoing any SetToday a previous test made.
  void init() { SetToday(QDate(2024, 6, 12)); }

  // --- layout rules -------------------------------------------------------------------------

  void dropPosition_data()
  {
    // Every expected point fits a 180 by 180 drop-down under a 120 by 24 field: right alignment
    // lines up the right edges, 500 + 120 - 180 = 440, and below means 300 + 24 = 324.
    QTest::addColumn<QPoint>("field");
    QTest::addColumn<TCalenderAlign>("align");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1400, 1000);
    QTest::newRow("right aligned, below") << QPoint(500, 300) << caRIGHT << screen << QPoint(440, 324);
    QTest::newRow("left aligned, below") << QPoint(500, 300) << caLEFT << screen << QPoint(500, 324);
    // 50 + 120 - 180 = -10 would leave the screen, so x is pulled in to its left edge 0.
    QTest::newRow("right aligned at the left edge") << QPoint(50, 300) << caRIGHT << screen << QPoint(0, 324);
    // Below would end at 874 + 180 = 1054, past 1000, so it opens above: 850 - 180 = 670.
    QTest::newRow("near the bottom opens above") << QPoint(500, 850) << caRIGHT << screen << QPoint(440, 670);
    // 820 + 180 = 1000 ends exactly at the screen's bottom, which still counts as fitting below.
    QTest::newRow("fits exactly below the field") << QPoint(500, 796) << caLEFT << screen << QPoint(500, 820);
    // One pixel lower, 821 + 180 = 1001 no longer fits, so it opens above at 797 - 180 = 617.
    QTest::newRow("the field's height counts") << QPoint(500, 797) << caLEFT << screen << QPoint(500, 617);
    // Below ends at 304, past 300, and above would start at -80, so the drop-down is pushed up to
    // 300 - 180 = 120, its bottom on the screen's bottom.
    QTest::newRow("no room either way keeps to the screen")
        << QPoint(500, 100) << caLEFT << QRect(0, 0, 1400, 300) << QPoint(500, 120);
    // 1300 + 180 = 1480 passes 1400, so it is pulled back to 1400 - 180 = 1220.
    QTest::newRow("left aligned at the right edge") << QPoint(1300, 300) << caLEFT << screen << QPoint(1220, 324);
    // 1410 + 120 - 180 = 1350 lies left of the second screen, so x is held at that screen's left
    // edge 1400: the given screen rectangle is the bound, not x 0.
    QTest::newRow("second screen") << QPoint(1410, 300) << caRIGHT << QRect(1400, 0, 1400, 1000) << QPoint(1400, 324);
  }
  void dropPosition()
  {
    QFETCH(QPoint, field);
    QFETCH(TCalenderAlign, align);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    // The field size is fixed to match the table; the first argument is the field's global
    // top-left, as dayClickWritesField passes it.
    QCOMPARE(CalendarDropPos(field, QSize(120, 24), align, screen), expected);
  }

  void rowWeeks_data()
  {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("weeks");
    // Week numbers start on Monday: 1 January 2021 is a Friday, still in week 53 of 2020.
    QTest::newRow("January 2021 starts in week 53") << 2021 << 1 << QList<int>{53, 1, 2, 3, 4};
    // 30 and 31 December 2024 share their week with 2 January 2025, so the last row is week 1.
    QTest::newRow("December 2024 ends in week 1") << 2024 << 12 << QList<int>{48, 49, 50, 51, 52, 1};
    // 1 February 2021 is a Monday and the month has 28 days, so it fills exactly four rows.
    QTest::newRow("February 2021 fills four rows") << 2021 << 2 << QList<int>{5, 6, 7, 8};
  }
  void rowWeeks()
  {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QList<int>, weeks);
    QCOMPARE(CalendarRowWeeks(year, month), weeks);
  }

  void cellPlaces()
  {
    TKSWMonthCalendar calendar;
    // Cells sit on a 20-pixel grid whose Monday column starts at x 26 and whose first row is at y
    // 40: Friday is 26 + 4 * 20 = 106, Sunday 26 + 6 * 20 = 146.
    calendar.SetCalDate(QDate(2021, 1, 15));
    QCOMPARE(calendar.Item(1)->pos(), QPoint(106, 40));  // a Friday in the first row
    QCOMPARE(calendar.Item(3)->pos(), QPoint(146, 40));  // Sunday closes the row
    QCOMPARE(calendar.Item(4)->pos(), QPoint(26, 60));   // Monday starts the next
    QVERIFY(calendar.Item(31)->isVisibleTo(&calendar));
    calendar.SetCalDate(QDate(2021, 2, 1));
    // February 2021 has 28 days, so cell 29 is hidden; Item still returns its widget.
    QVERIFY(!calendar.Item(29)->isVisibleTo(&calendar));
    // 1 February 2021 is a Monday, so day 1 takes the first column.
    QCOMPARE(calendar.Item(1)->pos(), QPoint(26, 40));
    // 30 and 31 December 2024 stand in the last row, the one numbered week 1.
    calendar.SetCalDate(QDate(2024, 12, 1));
    QCOMPARE(calendar.Item(30)->pos(), QPoint(26, 40 + 5 * 20));
    // Hiding the week-number column narrows the sheet and shifts every column left by that
    // column's 20 pixels: x 26 becomes 6.
    calendar.SetShowKW(false);
    QCOMPARE(calendar.width(), 166);
    QCOMPARE(calendar.Item(30)->pos(), QPoint(6, 40 + 5 * 20));
  }

  // --- calendar behaviour -------------------------------------------------------------------

  void monthSteps_data()
  {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("how");  // 1 next arrow, -1 back arrow, 2 PageDown, -2 PageUp
    QTest::addColumn<QDate>("expected");
    // The day is kept where the new month has it and otherwise cut to that month's last day: 31
    // January becomes 29 February in leap 2024 and 28 February in 2023.
    QTest::newRow("31 January to leap February") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
    QTest::newRow("31 January to February") << QDate(2023, 1, 31) << 1 << QDate(2023, 2, 28);
    QTest::newRow("PageDown from 31 January") << QDate(2023, 1, 31) << 2 << QDate(2023, 2, 28);
    QTest::newRow("back from 31 March") << QDate(2023, 3, 31) << -1 << QDate(2023, 2, 28);
    QTest::newRow("PageUp over the year") << QDate(2024, 1, 15) << -2 << QDate(2023, 12, 15);
    // Stepping forward from December wraps to January of the next year, where the 31st exists and
    // is kept.
    QTest::newRow("next over the year") << QDate(2024, 12, 31) << 1 << QDate(2025, 1, 31);
  }
  void monthSteps()
  {
    QFETCH(QDate, start);
    QFETCH(int, how);
    QFETCH(QDate, expected);
    TKSWMonthCalendar calendar;
    calendar.SetCalDate(start);
    // Shown and exposed so the clicks and key presses reach a live window.
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QStringList order;
    // Both signals record into one list, so the check below covers their order, not only that both
    // fired.
    connect(&calendar, &TKSWMonthCalendar::OnChange, this, [&] { order << "change"; });
    connect(&calendar, &TKSWMonthCalendar::OnMonthChange, this, [&] { order << "month"; });
    if (how == 1)
      QTest::mouseClick(calendar.NextButton(), Qt::LeftButton);
    else if (how == -1)
      QTest::mouseClick(calendar.BackButton(), Qt::LeftButton);
    else
      QTest::keyClick(&calendar, how > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
    QCOMPARE(calendar.CalDate(), expected);
    QCOMPARE(calendar.Month(), expected.month());
    QCOMPARE(calendar.ItemIndex(), expected.day());
    QCOMPARE(calendar.Caption(), CalendarMonthCaption(expected.year(), expected.month()));
    // A month step emits OnChange before OnMonthChange, once each.
    QCOMPARE(order, QStringList({"change", "month"}));
    QVERIFY(calendar.Item(expected.day())->IsCalDate);
  }

  // The button of a disabled field does not light up under the mouse.
  void disabledButtonStaysPlainUnderTheMouse_data()
  {
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled lights up") << true;
    QTest::newRow("disabled stays plain") << false;
  }
  void disabledButtonStaysPlainUnderTheMouse()
  {
    QFETCH(bool, enabled);
    QWidget window;
    auto *field = new TKSWDatePickerEdit(&window);
    field->SetPickerEditStyle(pesFlat);
    field->setGeometry(10, 10, 120, 24);
    field->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TKSWPickerButton *button = field->Button();
    // Snapshot before the enter event: an enabled field must paint differently afterwards, a
    // disabled one identically.
    const QImage plain = button->grab().toImage();
    // Sent directly to the button, this enter event changes its hover state without moving the
    // real cursor.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    // Comparing with enabled covers both rows: a changed image is expected only when the field is
    // enabled.
    QCOMPARE(button->grab().toImage() != plain, enabled);
  }

  void hoverBoldEndsWithTheMonth()
  {
    TKSWMonthCalendar calendar;
    calendar.SetCalDate(QDate(2024, 3, 5));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // Day 20 of March 2024; the same widget stays in place while the shown month changes under it.
    TCalendarItem *cell = calendar.Item(20);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(cell, &enter);
    QVERIFY(cell->MouseOver());
    QTest::mouseClick(calendar.Item(21), Qt::LeftButton);  // same month: the mouse is still over it
    QVERIFY(cell->MouseOver());
    QTest::keyClick(&calendar, Qt::Key_PageDown);  // April: the cell under the still mouse is another day
    QVERIFY(!cell->MouseOver());
  }

  void germanNamesAndHints()
  {
    // US English as the default locale shows that the month names, day names and hints stay German
    // regardless of it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TKSWMonthCalendar calendar;
    calendar.SetCalDate(QDate(2008, 5, 15));
    QCOMPARE(calendar.Caption(), QStringLiteral("Mai 2008"));
    TCalendarItem *ascension = calendar.Item(1);
    // The hint joins the long date and the holiday's name with a newline.
    QCOMPARE(ascension->toolTip(), QStringLiteral("Donnerstag, 01. Mai 2008\nChristi Himmelfahrt"));
    // Holidays carry the Sunday flag, and the drawing test shows them painted in the Sunday
    // colour.
    QVERIFY(ascension->Sunday);
    QCOMPARE(calendar.Item(2)->toolTip(), QStringLiteral("Freitag, 02. Mai 2008"));
    QVERIFY(!calendar.Item(2)->Sunday);
    QVERIFY(calendar.Item(4)->Sunday);  // an ordinary Sunday
    // The today link shows the fixed clock's date, not anything from the shown month.
    QCOMPARE(calendar.TodayLink()->Caption(), QStringLiteral("Heute: 12. Juni 2024"));
    // Region 0 knows no All Saints; region 1 does.
    calendar.SetCalDate(QDate(2024, 11, 5));
    QCOMPARE(calendar.Item(1)->toolTip(), QStringLiteral("Freitag, 01. November 2024"));
    QVERIFY(!calendar.Item(1)->Sunday);
    // Changing the region updates the shown cells at once, without another SetCalDate.
    calendar.SetRegion(1);
    QVERIFY(calendar.Item(1)->Sunday);
    QVERIFY(calendar.Item(1)->toolTip().endsWith(QStringLiteral("\nAllerheiligen")));
    // An unknown region number is not taken: the region stays 1.
    calendar.SetRegion(18);
    QCOMPARE(calendar.Region(), 1);
    // Restores the C locale for the tests that follow.
    QLocale::setDefault(QLocale::c());
  }

  void dayClick()
  {
    TKSWMonthCalendar calendar;
    calendar.SetCalDate(QDate(2008, 5, 1));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy clicks(&calendar, &TKSWMonthCalendar::OnItemClick);
    QSignalSpy changes(&calendar, &TKSWMonthCalendar::OnChange);
    QTest::mouseClick(calendar.Item(15), Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    // OnItemClick's first argument converts to the clicked date as day.month.year text.
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("15.05.2008"));
    // One click gives one OnChange, and the chosen-day flag moves from day 1 to day 15.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(calendar.CalDate(), QDate(2008, 5, 15));
    QVERIFY(calendar.Item(15)->IsCalDate);
    QVERIFY(!calendar.Item(1)->IsCalDate);
  }

  void quickChange()
  {
    TKSWMonthCalendar calendar;
    calendar.SetCalDate(QDate(2024, 1, 31));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // Clicks at the title strip's centre cycle the overlay: months, then years, then closed.
    const QPoint title = calendar.TitleStrip().center();
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, title);
    QCOMPARE(calendar.QuickChangeMode(), qcMonths);
    // QTRY_VERIFY keeps running the event loop, so the overlay may become visible some time after
    // the mode is set.
    QTRY_VERIFY(calendar.QuickChange()->isVisible());
    const auto &months = calendar.QuickChange()->Labels();
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.at(0)->Value(), 1);
    // Index 4 is May, since index 0 holds the value 1.
    QCOMPARE(months.at(4)->pos(), QPoint(75, 42));
    // IsNow follows the fixed today, June 2024, not the shown January.
    QVERIFY(months.at(5)->IsNow());  // June, the current month
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, title);
    QCOMPARE(calendar.QuickChangeMode(), qcYears);
    const auto &years = calendar.QuickChange()->Labels();
    // Twelve years, 2018 to 2029, are offered around the shown 2024.
    QCOMPARE(years.first()->Value(), 2018);
    QCOMPARE(years.last()->Value(), 2029);
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, title);
    QCOMPARE(calendar.QuickChangeMode(), qcClosed);

    // The arrows step between the levels while the overlay is open.
    calendar.SetQuickChangeMode(qcMonths);
    // With the overlay open, the arrows change the level instead of the month, so the date stays
    // 31 January.
    QTest::mouseClick(calendar.NextButton(), Qt::LeftButton);
    QCOMPARE(calendar.QuickChangeMode(), qcYears);
    QTest::mouseClick(calendar.BackButton(), Qt::LeftButton);
    QCOMPARE(calendar.QuickChangeMode(), qcMonths);
    QCOMPARE(calendar.CalDate(), QDate(2024, 1, 31));

    // Choosing February keeps the day as far as February has it.
    QSignalSpy monthChanges(&calendar, &TKSWMonthCalendar::OnMonthChange);
    QTest::mouseClick(calendar.QuickChange()->Labels().at(1), Qt::LeftButton);
    // The day becomes 29 because 2024 is a leap year; choosing a month also closes the overlay and
    // fires OnMonthChange once.
    QCOMPARE(calendar.CalDate(), QDate(2024, 2, 29));
    QCOMPARE(calendar.QuickChangeMode(), qcClosed);
    QCOMPARE(monthChanges.size(), 1);

    calendar.SetQuickChangeMode(qcYears);
    // Index 7 is 2018 + 7 = 2025, which has no 29 February, so the day is cut to 28.
    QTest::mouseClick(calendar.QuickChange()->Labels().at(7), Qt::LeftButton);  // 2025
    QCOMPARE(calendar.CalDate(), QDate(2025, 2, 28));

    // A click beside the labels and Esc close without a change.
    calendar.SetQuickChangeMode(qcMonths);
    QTest::mouseClick(calendar.QuickChange(), Qt::LeftButton, {}, QPoint(5, 130));
    QCOMPARE(calendar.QuickChangeMode(), qcClosed);
    calendar.SetQuickChangeMode(qcYears);
    QTest::keyClick(&calendar, Qt::Key_Escape);
    QCOMPARE(calendar.QuickChangeMode(), qcClosed);
    // Neither way of closing changed the date.
    QCOMPARE(calendar.CalDate(), QDate(2025, 2, 28));
  }

  void todayLink()
  {
    TKSWMonthCalendar calendar;
    calendar.SetCalDate(QDate(2020, 3, 3));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy todayClicks(&calendar, &TKSWMonthCalendar::OnTodayClicked);
    QTest::mouseClick(calendar.TodayLink(), Qt::LeftButton);
    // The link jumps from March 2020 straight to the fixed today.
    QCOMPARE(calendar.CalDate(), QDate(2024, 6, 12));
    QCOMPARE(todayClicks.size(), 1);
    QVERIFY(calendar.Item(12)->IsToday);

    // After midnight the link follows at the next tick of its five-second timer, and so does
    // today's frame.
    QVERIFY(calendar.TodayTimer()->isActive());
    QCOMPARE(calendar.TodayTimer()->interval(), 5000);
    // The clock moves to the next day; nothing on the calendar follows until the timer fires.
    SetToday(QDate(2024, 6, 13));
    QVERIFY(QMetaObject::invokeMethod(calendar.TodayTimer(), "timeout"));  // one tick, without the wait
    QCOMPARE(calendar.TodayLink()->Caption(), QStringLiteral("Heute: 13. Juni 2024"));
    // The today frame follows the link: day 13 gains IsToday and day 12 loses it.
    QVERIFY(calendar.Item(13)->IsToday);
    QVERIFY(!calendar.Item(12)->IsToday);
  }

  // --- drawing ------------------------------------------------------------------------------

  void drawing()
  {
    // Grab renders the calendar without showing it, so no window is needed here.
    TKSWMonthCalendar calendar;
    const TMonthCalendarColors &c = calendar.CalendarColors();
    calendar.SetCalDate(QDate(2024, 6, 20));
    // 20 June keeps today, the 12th, and the chosen day in different cells, so each look can be
    // checked apart.
    QImage image = Grab(&calendar);
    // Today's frame on its left edge, none on a plain day.
    const QPoint today = calendar.Item(12)->pos();
    // (0, 10) lies on the cell's left edge and (10, 1) near its top, both on today's frame.
    QCOMPARE(image.pixelColor(today + QPoint(0, 10)), c.NowFrameColor);
    QCOMPARE(image.pixelColor(today + QPoint(10, 1)), c.NowFrameColor);
    const QPoint plain = calendar.Item(11)->pos();
    QCOMPARE(image.pixelColor(plain + QPoint(0, 10)), c.BackColor);
    // The chosen day's background.
    QCOMPARE(image.pixelColor(calendar.Item(20)->pos() + QPoint(2, 3)), c.DateBackColor);

    // 1 May 2008, Ascension Day, in the Sunday colour; the Friday after it in the text colour.
    calendar.SetCalDate(QDate(2008, 5, 20));
    image = Grab(&calendar);
    const QRect holiday(calendar.Item(1)->geometry());
    const QRect friday(calendar.Item(2)->geometry());
    // Counting over the whole cell checks the digit colour without depending on the font's glyph
    // shapes.
    QVERIFY(CountColor(image, holiday, c.SundayColor) > 0);
    QCOMPARE(CountColor(image, holiday, c.TextColor), 0);
    QVERIFY(CountColor(image, friday, c.TextColor) > 0);
    QCOMPARE(CountColor(image, friday, c.SundayColor), 0);

    // The flat set paints a white sheet; its title band is grey, green for the current month.
    calendar.SetCalendarStyle(csFlat);
    image = Grab(&calendar);
    // In the flat set a plain cell's background at (3, 3) is white.
    QCOMPARE(image.pixelColor(calendar.Item(11)->pos() + QPoint(3, 3)), QColor(Qt::white));
    // (40, 15) lies in the title band; May 2008 is not the current month under the fixed clock.
    QCOMPARE(image.pixelColor(40, 15), QColor(0xF0F0F0));
    calendar.SetCalDate(QDate(2024, 6, 1));
    image = Grab(&calendar);
    // June 2024 is the current month under the fixed clock, so the band turns green.
    QCOMPARE(image.pixelColor(40, 15), QColor(0xCCE6DA));
  }

  void pickerButtonDrawing_data()
  {
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("frame");
    // The style travels through the table as an int, as only the alignment enum is declared a
    // metatype; it is cast back when used.
    QTest::newRow("standard") << int(pesStandard) << QColor(0x9AA7B2);
    QTest::newRow("flat") << int(pesFlat) << QColor(0xACACAC);
  }
  void pickerButtonDrawing()
  {
    QFETCH(int, style);
    QFETCH(QColor, frame);
    TKSWPickerButton button;
    button.resize(21, 21);
    button.SetButtonStyle(TPickerEditStyle(style));
    const QImage image = Grab(&button);
    // (10, 0) is the middle of the top frame edge of the 21-pixel button.
    QCOMPARE(image.pixelColor(10, 0), frame);
    // The three points below the centre.
    QCOMPARE(image.pixelColor(10 - 5, 12), QColor(Qt::black));
    QCOMPARE(image.pixelColor(10 + 3, 13), QColor(Qt::black));
    QVERIFY(image.pixelColor(10 + 1, 12) != QColor(Qt::black));
  }

  // --- the date field -----------------------------------------------------------------------

  void fieldLayout()
  {
    TKSWDatePickerEdit field;
    field.resize(120, 24);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    // The button sits 1 pixel in from the right and 2 from the top: x = 120 - 21 - 1 = 98.
    QCOMPARE(field.Button()->geometry(), QRect(120 - 21 - 1, 2, 21, 21));
    // The right text margin reserves the button's 21 pixels plus 3, so typed text stops before the
    // button.
    QCOMPARE(field.textMargins().right(), 21 + 3);
    // A field lower than its text needs is raised.
    field.resize(120, 5);
    QVERIFY(field.height() > 5);
    // At a height of 24 this rule gives the 21 checked above.
    QCOMPARE(field.Button()->height(), field.height() - 3);
  }

  void fieldText()
  {
    TKSWDatePickerEdit field;
    field.show();
    // Active, not only exposed, so the key clicks reach the field.
    QVERIFY(QTest::qWaitForWindowActive(&field));
    QCOMPARE(field.Text(), EmptyDate);
    // Digits alone are typed; the dots of the pattern are already in place.
    QTest::keyClicks(&field, QStringLiteral("01052008"));
    QCOMPARE(field.Text(), QStringLiteral("01.05.2008"));
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.Text(), EmptyDate);
    // At least one textChanged; the exact count is left open.
    QVERIFY(changes.size() >= 1);
  }

  // A date is finished by its last digit, Enter or leaving the field; a pause in between (reading
  // the receipt) finishes nothing.
  void dateEnteredWhenFinished_data()
  {
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("date");
    QTest::newRow("last digit") << "022027" << "" << "05.02.2027";
    QTest::newRow("Enter") << "02" << "enter" << "05.02.2026";
    QTest::newRow("focus leaves") << "02" << "focus" << "05.02.2026";
  }
  void dateEnteredWhenFinished()
  {
    QFETCH(QString, rest);
    QFETCH(QString, how);
    QFETCH(QString, date);
    QWidget window;
    auto *field = new TKSWDatePickerEdit(&window);
    field->setGeometry(10, 10, 120, 24);
    auto *next = new QLineEdit(&window);
    next->setGeometry(10, 40, 120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy entered(field, &TKSWDatePickerEdit::OnDateEntered);
    field->SetText(QStringLiteral("20.01.2026"));  // the program's own text is not reported
    field->setFocus();
    // Cursor to the start, so the first typed digits overwrite the day: 05.01.2026.
    field->home(false);
    QTest::keyClicks(field, QStringLiteral("05"));
    QTest::qWait(1200);
    QCOMPARE(entered.size(), 0);
    // The rest overwrites the month, and in the first row also the year; its last digit, 7, fills
    // the pattern.
    QTest::keyClicks(field, rest);
    if (how == QLatin1String("enter"))
      QTest::keyClick(field, Qt::Key_Return);
    else if (how == QLatin1String("focus"))
      next->setFocus();
    QCOMPARE(entered.size(), 1);
    QCOMPARE(field->Text(), date);
    // Finishing again without a change reports nothing.
    field->setFocus();
    next->setFocus();
    field->FinishTyping();
    QCOMPARE(entered.size(), 1);
  }

  void keysOpenAndClose_data()
  {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("F4") << int(Qt::Key_F4);
  }
  void keysOpenAndClose()
  {
    QFETCH(int, key);
    QWidget window;
    auto *field = new TKSWDatePickerEdit(&window);
    field->setGeometry(10, 10, 120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->SetText(QStringLiteral("01.05.2008"));
    // F4 opens the drop-down, and the calendar starts at the field's date.
    QTest::keyClick(field, Qt::Key_F4);
    QVERIFY(field->CalendarShown());
    TKSWMonthCalendar *calendar = field->CalendarForm()->Calendar();
    QCOMPARE(calendar->CalDate(), QDate(2008, 5, 1));
    // Focus passes to the calendar in the pop-up only after the event loop runs, hence the
    // polling.
    QTRY_VERIFY(calendar->hasFocus());
    QTest::keyClick(calendar, Qt::Key_PageDown);  // move about, then leave by key
    QCOMPARE(calendar->CalDate(), QDate(2008, 6, 1));
    // Each key in the table closes the drop-down, and none of them, Enter included, writes the
    // June date moved to into the field.
    QTest::keyClick(calendar, Qt::Key(key));
    QVERIFY(!field->CalendarShown());
    QCOMPARE(field->Text(), QStringLiteral("01.05.2008"));
  }

  void dayClickWritesField()
  {
    QWidget window;
    auto *field = new TKSWDatePickerEdit(&window);
    field->setGeometry(10, 10, 120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A text that reads as no date.
    field->SetText(QStringLiteral("kein Datum"));
    QSignalSpy changes(field, &QLineEdit::textChanged);
    QSignalSpy buttonClicks(field, &TKSWDatePickerEdit::OnClickBtn);
    QTest::mouseClick(field->Button(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(buttonClicks.size(), 1);
    QVERIFY(field->CalendarShown());
    // Opening leaves the field holding focus, or at least as the window's focus widget.
    QVERIFY(field->hasFocus() || window.focusWidget() == field);
    TCalendarForm *form = field->CalendarForm();
    // The form is placed by the same CalendarDropPos rule tested above, right aligned, from the
    // field's global top-left and its screen's geometry.
    QCOMPARE(form->pos(), CalendarDropPos(field->mapToGlobal(QPoint(0, 0)), field->size(), caRIGHT,
                                          field->screen()->geometry()));
    // A text that is no date opens the calendar at today.
    QCOMPARE(form->Calendar()->CalDate(), QDate(2024, 6, 12));
    // Next moves from June to July 2024, so day 3 writes 03.07.2024.
    QTest::mouseClick(form->Calendar()->NextButton(), Qt::LeftButton);
    QSignalSpy entered(field, &TKSWDatePickerEdit::OnDateEntered);
    QTest::mouseClick(form->Calendar()->Item(3), Qt::LeftButton);
    QCOMPARE(field->Text(), QStringLiteral("03.07.2024"));
    QCOMPARE(entered.size(), 1);  // a chosen day acts at once
    QVERIFY(!field->CalendarShown());
    QVERIFY(changes.size() >= 1);

    // The today link writes today.
    QTest::mouseClick(field->Button(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(field->CalendarShown());
    QTest::mouseClick(field->CalendarForm()->Calendar()->TodayLink(), Qt::LeftButton);
    QCOMPARE(field->Text(), QStringLiteral("12.06.2024"));
    QVERIFY(!field->CalendarShown());
  }

  void buttonClickWhileOpenCloses()
  {
    QWidget window;
    window.resize(300, 100);
    auto *field = new TKSWDatePickerEdit(&window);
    field->setGeometry(10, 10, 120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy buttonClicks(field, &TKSWDatePickerEdit::OnClickBtn);
    QTest::mouseClick(field->Button(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(field->CalendarShown());
    TCalendarForm *form = field->CalendarForm();
    // The pop-up must be exposed before events are sent to its window.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The click arrives as a person's does: at the pop-up, which has the mouse.
    const QPoint onButton = form->mapFromGlobal(field->Button()->mapToGlobal(QPoint(5, 5)));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onButton);
    QTRY_VERIFY(!field->CalendarShown());
    // The closing click is not counted as a second button click and does not reopen the drop-down.
    QCOMPARE(buttonClicks.size(), 1);
    // Closing this way writes nothing into the field.
    QCOMPARE(field->Text(), EmptyDate);
    // The next click opens it again.
    QTest::mouseClick(field->Button(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(field->CalendarShown());
    QCOMPARE(buttonClicks.size(), 2);
    // Closes the drop-down so no pop-up outlives the test's window.
    field->HideCalendar();
  }

  void closingClickActsWhereItLands()
  {
    // A click elsewhere closes the calendar and still acts: here on another field's button, which
    // opens that field's calendar.
    QWidget window;
    window.resize(400, 300);
    auto *field = new TKSWDatePickerEdit(&window);
    field->setGeometry(10, 10, 120, 24);
    auto *other = new TKSWDatePickerEdit(&window);
    other->setGeometry(250, 10, 120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy otherClicks(other, &TKSWDatePickerEdit::OnClickBtn);
    QTest::mouseClick(field->Button(), Qt::LeftButton, {}, QPoint(5, 5));
    TCalendarForm *form = field->CalendarForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The press reaches the pop-up, which has the mouse; the release, once it is gone, the window below.
    const QPoint global = other->Button()->mapToGlobal(QPoint(5, 5));
    // Only the press is sent here; it alone closes the pop-up.
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, form->mapFromGlobal(global));
    QTRY_VERIFY(!field->CalendarShown());
    // Lets the pop-up's hiding settle before the release goes to the window below.
    QCoreApplication::processEvents();
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, window.mapFromGlobal(global));
    // The other field's button counts its click on the release, which opens that field's calendar.
    QTRY_COMPARE(otherClicks.size(), 1);
    QVERIFY(other->CalendarShown());
    other->HideCalendar();
  }

  // --- accessibility ------------------------------------------------------------------------

  void accessibility()
  {
    QWidget window;
    auto *field = new TKSWDatePickerEdit(&window);
    field->setGeometry(10, 10, 120, 24);
    field->SetText(QStringLiteral("01.05.2008"));
    auto *calendar = new TKSWMonthCalendar(&window);
    calendar->move(10, 40);
    calendar->SetCalDate(QDate(2008, 5, 20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(field->Button());
    // The checks below rely on an interface being found for each widget.
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::ButtonDropDown);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Kalender öffnen"));
    // The button's value reports the field's current text.
    QCOMPARE(button->text(QAccessible::Value), QStringLiteral("01.05.2008"));

    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(calendar->Item(1));
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    // The name separates the date and the holiday with a comma, where the hint uses a newline.
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Donnerstag, 01. Mai 2008, Christi Himmelfahrt"));
    QCOMPARE(cell->text(QAccessible::Value), QStringLiteral("01.05.2008"));
    // Day 1 is not selected; the chosen day 20 is.
    QVERIFY(!cell->state().selected);
    QVERIFY(QAccessible::queryAccessibleInterface(calendar->Item(20))->state().selected);
    // A screen reader's press chooses the day; the action is listed, as AT-SPI offers what is listed.
    QVERIFY(cell->actionInterface());
    QCOMPARE(cell->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    // The press action appears in the action list only, never appended to the name.
    QCOMPARE(cell->text(QAccessible::Name).contains(QAccessibleActionInterface::pressAction()), false);
    // Pressing chooses the day: the date moves from 20 May to 1 May.
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(calendar->CalDate(), QDate(2008, 5, 1));

    // Every part that acts on a click offers the press.
    QList<QWidget *> pressable{field->Button(), calendar->NextButton(), calendar->BackButton(), calendar->TodayLink()};
    // Opens the month overlay so that a label exists to add to the list.
    calendar->SetQuickChangeMode(qcMonths);
    pressable << calendar->QuickChange()->Labels().first();
    for (QWidget *w : pressable)
      QVERIFY2(QAccessible::queryAccessibleInterface(w)->actionInterface()->actionNames().contains(
                 QAccessibleActionInterface::pressAction()),
               w->metaObject()->className());
    // Label index 2 is March, and day 1 is kept: 1 March 2008.
    QAccessible::queryAccessibleInterface(calendar->QuickChange()->Labels().at(2))->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
    QCOMPARE(calendar->CalDate(), QDate(2008, 3, 1));
    // The next-month press moves the date on to 1 April.
    QAccessible::queryAccessibleInterface(calendar->NextButton())->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
    QCOMPARE(calendar->CalDate(), QDate(2008, 4, 1));
    // Pressing the field's button opens its drop-down as a click does.
    QAccessible::queryAccessibleInterface(field->Button())->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
    QVERIFY(field->CalendarShown());
    field->HideCalendar();
    // Back to 1 May, so the next button's value names June.
    calendar->SetCalDate(QDate(2008, 5, 1));

    QAccessibleInterface *next = QAccessible::queryAccessibleInterface(calendar->NextButton());
    QCOMPARE(next->role(), QAccessible::Button);
    QCOMPARE(next->text(QAccessible::Name), QStringLiteral("Einen Monat vor"));
    // The value names the month the button would move to.
    QCOMPARE(next->text(QAccessible::Value), QStringLiteral("Juni 2008"));

    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(calendar->TodayLink());
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Heute: 12. Juni 2024"));
    QCOMPARE(link->text(QAccessible::Value), QStringLiteral("12.06.2024"));

    QAccessibleInterface *sheet = QAccessible::queryAccessibleInterface(calendar);
    QCOMPARE(sheet->text(QAccessible::Value), QStringLiteral("01.05.2008"));
    // At least one child for each day cell of a 31-day month.
    QVERIFY(sheet->childCount() >= 31);
  }
};

// Creates the application the widgets need and runs every private slot as a test; the moc include
// follows because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestDatePicker)
#include "test_datepicker.moc"
