/*
 * Tests the gradient panel: its info text built from date, ISO week and time, its timer, the
 * gradient painted for each direction and colour style, and its accessible name and value. Tests
 * that depend on the date fix the time through SetClock, and cleanup puts back a default TClock
 * after each test function, so one fixed time can't reach the next. Colours are read from grabbed
 * images, and a small event filter counts paint events to show that changing the style repaints a
 * shown panel.
 */
#include "TestSupport.h"
#include "Unit_Func_Msg.h"
#include "VistaGradPanel.h"

#include <QAccessible>
#include <QtTest>

namespace {
// Counts the paint events of the widget it watches.
class TPaintCounter : public QObject {
public:
  // The counter belongs to the test, which resets and reads it while the filter is installed.
  explicit TPaintCounter(int *count) : FCount(count) {}
  bool eventFilter(QObject *, QEvent *e) override
  {
    if (e->type() == QEvent::Paint)
      ++*FCount;
    // Returning false lets each paint event still reach the panel, so counting doesn't stop the
    // drawing.
    return false;
  }

private:
  int *FCount;
};
}  // namespace

class TestGradPanel : public QObject {
  Q_OBJECT
private slots:
  void initTestCase()
  {
    UsePrivateHome();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // names stay German anyway
  }
  void cleanup() { SetClock(TClock()); }

  void infoTextWithIsoWeek_data()
  {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("kw");
    QTest::addColumn<QString>("full");
    // 1 January 2021 is a Friday, so it belongs to ISO week 53 of 2020, not week 1.
    QTest::newRow("January 2021 starts in week 53")
      << QDateTime(QDate(2021, 1, 1), QTime(9, 5)) << "  (53. KW)" << "Freitag, 01. Januar 2021  (53. KW)  09:05 Uhr";
    QTest::newRow("first Monday of 2021 is week 1")
      << QDateTime(QDate(2021, 1, 4), QTime(0, 0)) << "  (1. KW)" << "Montag, 04. Januar 2021  (1. KW)  00:00 Uhr";
    // 30 December 2024 is a Monday whose week holds Thursday 2 January 2025, so it is ISO week 1
    // of 2025.
    QTest::newRow("30 December 2024 is week 1")
      << QDateTime(QDate(2024, 12, 30), QTime(23, 59)) << "  (1. KW)"
      << "Montag, 30. Dezember 2024  (1. KW)  23:59 Uhr";
    QTest::newRow("31 December 2024 is week 1")
      << QDateTime(QDate(2024, 12, 31), QTime(12, 0)) << "  (1. KW)"
      << "Dienstag, 31. Dezember 2024  (1. KW)  12:00 Uhr";
    QTest::newRow("umlaut month, week 9")
      << QDateTime(QDate(2025, 3, 2), QTime(7, 30)) << "  (9. KW)" << "Sonntag, 02. März 2025  (9. KW)  07:30 Uhr";
  }

  void infoTextWithIsoWeek()
  {
    QFETCH(QDateTime, now);
    QFETCH(QString, kw);
    QFETCH(QString, full);
    SetClock([now] { return now; });
    TVistaGradPanel panel;
    // With nothing switched on the info text is empty; the week alone gives only the bracketed
    // week with its two leading spaces.
    QCOMPARE(panel.InfoText(), QString());
    panel.SetShowKW(true);
    QCOMPARE(panel.InfoText(), kw);
    panel.SetShowDate(true);
    panel.SetShowTime(true);
    // The full text runs date, week, time in that order.
    QCOMPARE(panel.InfoText(), full);
  }

  void timerRunsOnlyWhileSomethingIsShown()
  {
    TVistaGradPanel panel;
    QVERIFY(!panel.TimerActive());
    panel.SetShowTime(true);
    panel.SetShowDate(true);
    QVERIFY(panel.TimerActive());
    panel.SetShowTime(false);
    // The timer keeps running while the date alone is still shown and stops only when both are
    // off; the week alone is not checked here.
    QVERIFY(panel.TimerActive());
    panel.SetShowDate(false);
    QVERIFY(!panel.TimerActive());
  }

  void gradientDirection_data()
  {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("startPixel");
    QTest::addColumn<QPoint>("endPixel");
    QTest::newRow("left to right") << int(goLeftToRigth) << QPoint(0, 20) << QPoint(199, 20);
    QTest::newRow("right to left") << int(goRightToLeft) << QPoint(199, 20) << QPoint(0, 20);
    QTest::newRow("top to bottom") << int(goTopToBottom) << QPoint(100, 0) << QPoint(100, 39);
    QTest::newRow("bottom to top") << int(goBottomToTop) << QPoint(100, 39) << QPoint(100, 0);
  }

  void gradientDirection()
  {
    QFETCH(int, orientation);
    QFETCH(QPoint, startPixel);
    QFETCH(QPoint, endPixel);
    TVistaGradPanel panel;
    // The default style is set before the colours, and the test expects exactly those colours at
    // the two ends.
    panel.SetGradStyle(gsDEFAULT);
    panel.SetStartColor(QColor(0xFF0000));
    panel.SetEndColor(QColor(0x0000FF));
    panel.SetGradOrientation(TGradOrientation(orientation));
    panel.resize(200, 40);
    const QImage image = panel.grab().toImage();
    const QColor start = image.pixelColor(startPixel), end = image.pixelColor(endPixel);
    // The limits of 240 and 15 allow for a slight blend at the outermost pixels of the 200 by 40
    // panel.
    QVERIFY2(start.red() > 240 && start.blue() < 15, qPrintable(start.name()));
    QVERIFY2(end.blue() > 240 && end.red() < 15, qPrintable(end.name()));
  }

  // What a user sees of the colour sets: each style paints a gradient of its own, and a shown panel
  // repaints when its style changes.
  void eachStylePaintsItsOwnGradient()
  {
    TVistaGradPanel panel;
    panel.SetGradStyle(gsDEFAULT);
    panel.SetStartColor(QColor(0x102030));
    panel.SetEndColor(QColor(0xF0E0D0));
    panel.resize(200, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Paints left over from showing are handled before the filter goes in, so they aren't counted
    // against the first style.
    QCoreApplication::processEvents();
    int paints = 0;
    TPaintCounter counter(&paints);
    panel.installEventFilter(&counter);
    QList<QPair<QRgb, QRgb>> seen;
    // The loop goes through every value from gsBLUE to gsDEFAULT as integers; each style must
    // paint different ends and an end pair no earlier style gave.
    for (int style = gsBLUE; style <= gsDEFAULT; ++style) {
      paints = 0;
      panel.SetGradStyle(TGradStyle(style));
      // A repaint is queued, not done at once, so it is waited for.
      QTRY_VERIFY2(paints > 0, qPrintable(QString::number(style)));
      const QImage image = panel.grab().toImage();
      const QRgb left = image.pixel(0, 20), right = image.pixel(199, 20);
      QVERIFY2(left != right, qPrintable(QString::number(style)));
      QVERIFY2(!seen.contains(qMakePair(left, right)), qPrintable(QString::number(style)));
      seen.append(qMakePair(left, right));
    }
  }

  void accessibleNameAndValue()
  {
    SetClock([] { return QDateTime(QDate(2024, 12, 31), QTime(12, 0)); });
    TVistaGradPanel panel;
    panel.SetCaption(QStringLiteral("Kein Vermögensbuch geöffnet"));
    panel.SetShowDate(true);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Kein Vermögensbuch geöffnet"));
    // Only the date is switched on, so the value holds the date without week or time.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Dienstag, 31. Dezember 2024"));
  }
};

QTEST_MAIN(TestGradPanel)
#include "test_gradpanel.moc"
