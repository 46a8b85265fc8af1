// The link labels: reachable by keyboard with a visible focus mark, and pressable by assistive technology.

#include "KSWLinkLabel.h"
#include "KSWUrlLabel.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

class TestLinkLabel : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  // Drives the link only through the accessibility layer: the tool tip is expected to appear as
  // the accessible description, and the press action must emit clicked exactly once, just as a
  // mouse click would.
  void accessibleLinkWithPress()
  {
    QWidget window;
    auto *link = new TKSWLinkLabel(QStringLiteral("Neues Vermögensbuch"), &window);
    link->setToolTip(QStringLiteral("Ein neues Vermögensbuch erstellen"));
    auto *url = new TKSWUrlLabel(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy is made after the window is shown and before the press, so it counts only the
    // emission caused by doAction.
    QSignalSpy clicks(link, &TKSWLinkLabel::clicked);

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(a->role(), QAccessible::Link);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Neues Vermögensbuch"));
    QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Ein neues Vermögensbuch erstellen"));
    QVERIFY(a->actionInterface());
    QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.size(), 1);
    // The URL label is a link too.
    QCOMPARE(QAccessible::queryAccessibleInterface(url)->role(), QAccessible::Link);
  }

  void focusMark()
  {
    QWidget window;
    auto *before = new QWidget(&window);
    before->setFocusPolicy(Qt::StrongFocus);
    auto *link = new TKSWLinkLabel(QStringLiteral("Anleitung"), &window);
    link->move(10, 30);
    window.resize(200, 80);
    window.show();
    // Waits for activation, not just exposure, because keyboard focus moves only inside an active
    // window; without it hasFocus below could fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts on the other widget so the first grab shows the label unfocused; TabFocusReason
    // then reaches it the way a Tab key press would.
    before->setFocus();
    const QImage plain = link->grab().toImage();
    link->setFocus(Qt::TabFocusReason);
    QVERIFY(link->hasFocus());
    const QImage focused = link->grab().toImage();
    // The dotted frame runs along the label's top edge, in the link's colour; without focus that
    // row stays clear.
    auto marks = [](const QImage &image) {
      int n = 0;
      for (int x = 0; x < image.width(); ++x)
        n += image.pixelColor(x, 0) == QColor(Qt::blue);
      return n;
    };
    QCOMPARE(marks(plain), 0);
    // A dotted line leaves gaps, so only more than a quarter of the top row has to match: a grab
    // 60 pixels wide needs 16 or more blue pixels.
    QVERIFY(marks(focused) > focused.width() / 4);
  }
};

QTEST_MAIN(TestLinkLabel)
#include "test_linklabel.moc"
