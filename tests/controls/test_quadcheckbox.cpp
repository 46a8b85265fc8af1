/*
 * Tests the quad check box in its several roles: setters called in code change the state without
 * any signal, while user input by mouse, Space key or the accessibility toggle flips the state and
 * reports ChangeCheck before clicked. In radio mode a click on one box unchecks the other radio
 * boxes of the same parent and leaves plain boxes alone. Each drawing style paints a cross and,
 * where it has one, a frame in fixed colours checked pixel by pixel. Signal spies and lambda
 * connections record what was emitted, in order where that matters.
 */
#include "TestSupport.h"
#include "VistaQuadCheckBox.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

class TestQuadCheckBox : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void checkedInCodeSendsNothing()
  {
    TVistaQuadCheckBox box(QStringLiteral("Dokument in Datenbank aufnehmen"));
    QSignalSpy changes(&box, &TVistaQuadCheckBox::ChangeCheck);
    QSignalSpy clicks(&box, &TVistaQuadCheckBox::clicked);
    box.SetChecked(true);
    QVERIFY(box.Checked());
    box.SetChecked(false);
    QVERIFY(!box.Checked());
    // Turning on radio mode and checking through SetRadioChecked are just as silent as SetChecked.
    box.SetRadioCheck(true);
    box.SetRadioChecked();
    QVERIFY(box.Checked());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(clicks.count(), 0);
  }

  void userClickTogglesThenReports_data()
  {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse") << false;
    QTest::newRow("space key") << true;
  }

  void userClickTogglesThenReports()
  {
    QFETCH(bool, byKey);
    TVistaQuadCheckBox box(QStringLiteral("Option"));
    box.show();
    // The box has to be shown and exposed before mouse and key events reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QStringList events;
    connect(&box, &TVistaQuadCheckBox::ChangeCheck, this,
            [&](bool on) { events << QStringLiteral("change %1").arg(on); });
    connect(&box, &TVistaQuadCheckBox::clicked, this, [&] { events << QStringLiteral("click"); });
    auto click = [&] {
      if (byKey)
        QTest::keyClick(&box, Qt::Key_Space);
      else
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    };
    click();
    QVERIFY(box.Checked());
    click();
    QVERIFY(!box.Checked());
    // A bool goes through the integer overload of arg, giving "1" and "0"; each state change is
    // reported before its click.
    QCOMPARE(events, (QStringList{"change 1", "click", "change 0", "click"}));

    // A disabled box ignores both mouse and key, so neither the state nor the event list changes.
    box.setEnabled(false);
    click();
    QVERIFY(!box.Checked());
    QCOMPARE(events.size(), 4);
  }

  void radioClickUnchecksTheOthers()
  {
    QWidget owner;
    TVistaQuadCheckBox a(QStringLiteral("A"), &owner), b(QStringLiteral("B"), &owner), c(QStringLiteral("C"), &owner);
    TVistaQuadCheckBox plain(QStringLiteral("kein Radio"), &owner);
    // Only these three get radio mode; the fourth box shares the parent but stays a plain check
    // box.
    for (TVistaQuadCheckBox *box : {&a, &b, &c})
      box->SetRadioCheck(true);
    a.SetRadioChecked();
    plain.SetChecked(true);
    QSignalSpy changesA(&a, &TVistaQuadCheckBox::ChangeCheck);
    QSignalSpy changesC(&c, &TVistaQuadCheckBox::ChangeCheck);
    // Click acts as a user click, so unlike SetRadioChecked it emits: a reports one change to
    // false and c one to true.
    c.Click();
    QVERIFY(!a.Checked());
    QVERIFY(!b.Checked());
    QVERIFY(c.Checked());
    QVERIFY(plain.Checked());  // not a radio box
    QCOMPARE(changesA.count(), 1);
    // The outer first() is the first emission and the inner first() its bool argument.
    QCOMPARE(changesA.first().first().toBool(), false);
    QCOMPARE(changesC.count(), 1);
    QCOMPARE(changesC.first().first().toBool(), true);
  }

  void boxAndCrossPixels_data()
  {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("mark");
    QTest::addColumn<QColor>("frame");  // invalid: the box has no frame
    QTest::newRow("blue") << int(sBLUE) << true << QColor(0x132C51) << QColor(0x6F9DD9);
    QTest::newRow("gray") << int(sGRAY) << true << QColor(0x535C6D) << QColor(0x707070);
    QTest::newRow("flat blue") << int(sFLATBLUE) << true << QColor(Qt::white) << QColor();
    QTest::newRow("flat gray") << int(sFLATGRAY) << true << QColor(Qt::black) << QColor();
    QTest::newRow("windows 10") << int(sWin10) << true << QColor(Qt::black) << QColor(0xADADAD);
    QTest::newRow("gray disabled") << int(sGRAY) << false << QColor(0x838383) << QColor(0x818181);
    QTest::newRow("windows 10 disabled") << int(sWin10) << false << QColor(0x818181) << QColor(0xBFBFBF);
  }

  void boxAndCrossPixels()
  {
    QFETCH(int, style);
    QFETCH(bool, enabled);
    QFETCH(QColor, mark);
    QFETCH(QColor, frame);
    TVistaQuadCheckBox box(QStringLiteral("Option"));
    box.SetStyle(TStyle(style));
    box.setEnabled(enabled);
    // Grabbed with the same style and enabled state, so only the check state differs between the
    // two images.
    const QImage unchecked = box.grab().toImage();
    box.SetChecked(true);
    const QImage checked = box.grab().toImage();
    // Both strokes of the cross meet in the middle of the box and end near its corners.
    for (const QPoint &p : {QPoint(7, 7), QPoint(4, 4), QPoint(10, 4), QPoint(4, 10), QPoint(10, 10)})
      QCOMPARE(checked.pixelColor(p), mark);
    QVERIFY(unchecked.pixelColor(7, 7) != mark);
    // (7, 2) sits above the crossing between the upper ends of the strokes, where neither stroke
    // passes.
    QVERIFY(checked.pixelColor(7, 2) != mark);  // between the arms
    if (frame.isValid()) {
      // x 0 and 14 are the left and right frame columns at mid-height.
      QCOMPARE(checked.pixelColor(0, 7), frame);
      QCOMPARE(checked.pixelColor(14, 7), frame);
    }
  }

  void accessibleCheckState()
  {
    TVistaQuadCheckBox box(QStringLiteral("Dokument in Datenbank aufnehmen"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Dokument in Datenbank aufnehmen"));
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    box.SetChecked(true);
    QVERIFY(iface->state().checked);
    // An assistive tool's toggle is a user's click.
    QSignalSpy changes(&box, &TVistaQuadCheckBox::ChangeCheck);
    // The toggle flips the state and emits ChangeCheck once, the same as a click by the user.
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!box.Checked());
    QCOMPARE(changes.count(), 1);
  }
};

QTEST_MAIN(TestQuadCheckBox)
#include "test_quadcheckbox.moc"
