// The tool bar's captions: the access letter of "&" is underlined and answers Alt+letter.

#include "KSWToolBar.h"
#include "TestSupport.h"

#include <QAction>
#include <QMainWindow>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
QToolButton *Button(TKSWToolBar &bar, QAction *action)
{
  return qobject_cast<QToolButton *>(bar.widgetForAction(action));
}

int LongestDarkRun(const QImage &image, int y)
{
  int longest = 0, run = 0;
  for (int x = 0; x < image.width(); ++x) {
    run = qGray(image.pixel(x, y)) < 110 ? run + 1 : 0;
    longest = qMax(longest, run);
  }
  return longest;
}

// A captioned button as the main window adds it: the icon text keeps the "&".
QAction *AddCaptioned(TKSWToolBar &bar, const QString &caption)
{
  QAction *a = bar.addAction(caption);
  a->setIconText(caption);
  return a;
}
}  // namespace

class TestToolBar : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }


  void accessLetterIsUnderlined()
  {
    TKSWToolBar bar;
    bar.SetShowCaptions(true);
    QToolButton *marked = Button(bar, AddCaptioned(bar, QStringLiteral("   &Kategorien   ")));
    QToolButton *plain = Button(bar, AddCaptioned(bar, QStringLiteral("   Kategorien   ")));
    QVERIFY(marked && plain);
    // The "&" takes no room.
    QCOMPARE(marked->sizeHint(), plain->sizeHint());
    marked->resize(marked->sizeHint());
    plain->resize(plain->sizeHint());
    const QImage a = marked->grab().toImage();
    const QImage b = plain->grab().toImage();
    // The underline: a row with a run of dark pixels as wide as most of the "K", which the plain
    // caption lacks (its letters give short runs only).
    const int least = QFontMetrics(marked->font()).horizontalAdvance(QLatin1Char('K')) * 2 / 3;
    bool underlined = false;
    for (int y = 0; y < a.height() && !underlined; ++y)
      underlined = LongestDarkRun(a, y) >= least && LongestDarkRun(b, y) < least;
    QVERIFY(underlined);
  }

  // A checked button rests on the plain background; only one held down by the mouse shows the
  // down colours.
  void checkedButtonShowsThePlainBackground_data()
  {
    QTest::addColumn<bool>("held");
    QTest::newRow("checked") << false;
    QTest::newRow("held down") << true;
  }
  void checkedButtonShowsThePlainBackground()
  {
    QFETCH(bool, held);
    QWidget window;
    window.resize(400, 200);
    auto *bar = new TKSWToolBar(&window);
    bar->move(100, 100);  // clear of where the mouse rests
    bar->SetShowCaptions(true);
    QAction *action = AddCaptioned(*bar, QStringLiteral("   Buchungen   "));
    action->setCheckable(true);
    action->setChecked(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolButton *button = Button(*bar, action);
    QVERIFY(!button->underMouse());
    const QPoint inside(3, button->height() / 2);  // left of the caption, inside the rounded frame
    if (held)
      QTest::mousePress(button, Qt::LeftButton, {}, inside);
    const QColor shown = button->grab().toImage().pixelColor(inside);
    if (held)
      QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
    QCOMPARE(shown == bar->Colors().ToolBarBackColor, !held);
  }

  void altLetterPressesTheButton_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("pressed");  // index of the action
    QTest::newRow("Alt+K") << int(Qt::Key_K) << 0;
    QTest::newRow("Alt+R in the middle of the word") << int(Qt::Key_R) << 1;
  }
  void altLetterPressesTheButton()
  {
    QFETCH(int, key);
    QFETCH(int, pressed);
    QMainWindow window;
    auto *bar = new TKSWToolBar(&window);
    bar->SetShowCaptions(true);
    window.addToolBar(bar);
    const QList<QAction *> actions{AddCaptioned(*bar, QStringLiteral("   &Kategorien   ")),
                                   AddCaptioned(*bar, QStringLiteral("   Be&richte   ")),
                                   AddCaptioned(*bar, QStringLiteral("   Hilfe   "))};
    QList<QSignalSpy *> spies;
    for (QAction *a : actions)
      spies << new QSignalSpy(a, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(spies.at(pressed)->count(), 1);
    for (int i = 0; i < spies.size(); ++i)
      QCOMPARE(spies.at(i)->count(), i == pressed ? 1 : 0);
    qDeleteAll(spies);
    // A caption without "&" claims no key.
    QVERIFY(Button(*bar, actions.at(2))->shortcut().isEmpty());
  }
};

QTEST_MAIN(TestToolBar)
#include "test_toolbar.moc"
