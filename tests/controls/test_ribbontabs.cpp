// The ribbon tab strip: active tab, veto, hidden tabs, panels, colour sets, drawing and accessibility.

#include "KSWRibbonTab.h"
#include "KSWRibbonTabPanel.h"
#include "KSWRibbonTabsControl.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QTest>

namespace {

// Wraps QColor::fromRgb so the colour rows can be written as hex literals. fromRgb ignores the
// alpha byte, so 0xFBFBFB gives an opaque colour that compares equal to the strip's colours.
QColor Rgb(QRgb rgb) { return QColor::fromRgb(rgb); }

// The categories view's strip: four kinds, Windows 7 colours, Arial 10, active tab bold.
void FillKinds(TKSWRibbonTabsControl &strip)
{
  // Style, font and bold are set before the captions are added. No tab index is set, so the strip
  // ends up with four tabs and none of them active.
  TKSWRibbonFont arial;
  arial.Name = QStringLiteral("Arial");
  arial.Size = 10;
  strip.SetTabsStyle(rsWindows7);
  strip.SetMenuFont(arial);
  strip.SetActiveBold(true);
  // Captions land at indices 0 to 3 in this order. Later tests rely on it: index 2 is "Einnahmen"
  // and index 3 is "Ausgaben".
  for (const char *caption : {"Aktiva", "Passiva", "Einnahmen", "Ausgaben"})
    strip.MenuTabs().Add(QString::fromUtf8(caption));
}

} // namespace

class TestRibbonTabs : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void noActiveTabUntilSet();
  void settingTabIndex();
  void beforeChangeVeto();
  void pressingTabs();
  void hiddenTabTakesNoRoom();
  void removingTabs();
  void panelsFollowTheActiveTab();
  void colourSets_data();
  void colourSets();
  void onlyTheActiveTabIsOpen();
  void accessibility();
};

void TestRibbonTabs::noActiveTabUntilSet()
{
  TKSWRibbonTabsControl strip;
  int changes = 0;
  strip.OnChange = [&](TKSWRibbonTabsControl *) { ++changes; };
  // The default size is checked before any tab exists. Its height of 25 is where attached panels
  // start in panelsFollowTheActiveTab.
  QCOMPARE(strip.size(), QSize(400, 25));
  FillKinds(strip);
  QCOMPARE(strip.TabCount(), 4);
  // Adding tabs selects none: -1 means no active tab, and OnChange was not called while filling.
  QCOMPARE(strip.TabIndex(), -1);
  QCOMPARE(changes, 0);
  for (int i = 0; i < strip.TabCount(); ++i) {
    QVERIFY(!strip.Tab(i)->Active());
    // An inactive tab starts at row 3 and is 22 high, so it ends at row 25, the strip's bottom.
    // The active tab below starts at row 1 and is 24 high, ending at the same row.
    QCOMPARE(strip.Tab(i)->geometry().top(), 3);
    QCOMPARE(strip.Tab(i)->height(), 22);
  }
  QCOMPARE(strip.MenuTabs().Items(2)->Caption(), QStringLiteral("Einnahmen"));
  // Add without a caption names the new tab after its own index. Four tabs exist, so the fifth
  // becomes "Tab 4".
  QCOMPARE(strip.MenuTabs().Add()->Caption(), QStringLiteral("Tab 4"));
}

void TestRibbonTabs::settingTabIndex()
{
  TKSWRibbonTabsControl strip;
  FillKinds(strip);
  QList<int> seen;
  // The handler reads TabIndex from the sender when called, so the recorded values show the index
  // is already updated when OnChange runs.
  strip.OnChange = [&](TKSWRibbonTabsControl *sender) { seen << sender->TabIndex(); };
  strip.SetTabIndex(2);
  QCOMPARE(strip.TabIndex(), 2);
  QCOMPARE(seen, QList<int>({2}));
  QVERIFY(strip.Tab(2)->Active());
  QCOMPARE(strip.Tab(2)->geometry().top(), 1);
  QCOMPARE(strip.Tab(2)->height(), 24);
  QCOMPARE(strip.Tab(1)->height(), 22);

  // The same index again still reports a change.
  strip.SetTabIndex(2);
  QCOMPARE(seen, QList<int>({2, 2}));
  strip.SetTabIndex(0);
  // Activating tab 0 clears Active on tab 2, so only one tab is active at a time.
  QVERIFY(!strip.Tab(2)->Active());
  QCOMPARE(seen, QList<int>({2, 2, 0}));
}

void TestRibbonTabs::beforeChangeVeto()
{
  TKSWRibbonTabsControl strip;
  FillKinds(strip);
  strip.SetTabIndex(1);
  // asked starts at -2, which no call passes, so seeing 3 afterwards proves the handler ran.
  // startedAllowed tracks whether allow arrived true on every call.
  int changes = 0, asked = -2;
  bool startedAllowed = true;
  strip.OnChange = [&](TKSWRibbonTabsControl *) { ++changes; };
  strip.OnBeforeChange = [&](TKSWRibbonTabsControl *, int newIndex, bool &allow) {
    startedAllowed = startedAllowed && allow;  // checked by the test once the call is back
    asked = newIndex;
    // Only tab 3 is refused. Every other index is let through.
    allow = newIndex != 3;
  };
  strip.SetTabIndex(3);
  QVERIFY(startedAllowed);
  QCOMPARE(asked, 3);
  // The veto leaves index 1 and its Active flag in place, and OnChange is not called.
  QCOMPARE(strip.TabIndex(), 1);
  QVERIFY(strip.Tab(1)->Active());
  QVERIFY(!strip.Tab(3)->Active());
  QCOMPARE(changes, 0);

  // A mouse click asks the same handler, so tab 3 stays refused by click as well.
  QTest::mouseClick(strip.Tab(3), Qt::LeftButton);
  QCOMPARE(strip.TabIndex(), 1);
  QCOMPARE(changes, 0);

  strip.SetTabIndex(0);
  QVERIFY(startedAllowed);
  QCOMPARE(asked, 0);
  QCOMPARE(strip.TabIndex(), 0);
  QCOMPARE(changes, 1);
}

void TestRibbonTabs::pressingTabs()
{
  TKSWRibbonTabsControl strip;
  FillKinds(strip);
  int changes = 0;
  strip.OnChange = [&](TKSWRibbonTabsControl *) { ++changes; };
  // Clicking an inactive tab makes it active. Clicking the active tab again still calls OnChange,
  // so changes reaches 2, as with SetTabIndex on the same index.
  QTest::mouseClick(strip.Tab(3), Qt::LeftButton);
  QCOMPARE(strip.TabIndex(), 3);
  QTest::mouseClick(strip.Tab(3), Qt::LeftButton);
  QCOMPARE(strip.TabIndex(), 3);
  QCOMPARE(changes, 2);
}

void TestRibbonTabs::hiddenTabTakesNoRoom()
{
  TKSWRibbonTabsControl strip;
  FillKinds(strip);
  const int first = strip.Tab(0)->x();
  const int secondX = strip.Tab(1)->x();
  const int thirdX = strip.Tab(2)->x();
  // Tabs start at x 5, and each next tab starts after the previous one's width plus a gap of 2. A
  // first tab of width 60 would put the second at 67.
  QCOMPARE(first, 5);
  QCOMPARE(secondX, 5 + strip.Tab(0)->width() + 2);

  // A hidden tab gives up its room: tab 2 moves to where tab 1 stood, and tab 3 follows it after
  // the same gap of 2.
  strip.MenuTabs().Items(1)->SetShowTab(false);
  QVERIFY(strip.Tab(1)->isHidden());
  QCOMPARE(strip.Tab(2)->x(), secondX);
  QCOMPARE(strip.Tab(3)->x(), secondX + strip.Tab(2)->width() + 2);

  strip.MenuTabs().Items(1)->SetShowTab(true);
  QVERIFY(!strip.Tab(1)->isHidden());
  // Showing tab 1 again puts tab 2 back at its first position.
  QCOMPARE(strip.Tab(2)->x(), thirdX);

  // A caption change lays the tabs out again.
  strip.MenuTabs().Items(0)->SetCaption(QStringLiteral("Aktiva und Vermögen"));
  QVERIFY(strip.Tab(1)->x() > secondX);
  QCOMPARE(strip.Tab(1)->x(), 5 + strip.Tab(0)->width() + 2);
}

void TestRibbonTabs::removingTabs()
{
  TKSWRibbonTabsControl strip;
  FillKinds(strip);
  strip.SetTabIndex(2);
  strip.MenuTabs().Delete(0);   // the active tab moves up by one
  QCOMPARE(strip.TabCount(), 3);
  // Active index 2 becomes 1 after tab 0 is deleted, and Items(1) is now the caption that was
  // active.
  QCOMPARE(strip.TabIndex(), 1);
  QCOMPARE(strip.MenuTabs().Items(1)->Caption(), QStringLiteral("Einnahmen"));
  // The layout is redone, so the new first tab starts at x 5.
  QCOMPARE(strip.Tab(0)->x(), 5);
  strip.MenuTabs().Delete(1);   // the active tab itself
  // Deleting the active tab leaves no tab active rather than picking a neighbour.
  QCOMPARE(strip.TabIndex(), -1);
}

void TestRibbonTabs::panelsFollowTheActiveTab()
{
  TKSWRibbonTabsControl strip;
  // The panel area is the strip minus its 25 top rows, so 300 by 200 gives 300 by 175.
  strip.resize(300, 200);
  strip.MenuTabs().Add(QStringLiteral("Bilder"));
  strip.MenuTabs().Add(QStringLiteral("Dokumente"));
  auto *pictures = new TKSWRibbonTabPanel;
  auto *documents = new TKSWRibbonTabPanel;
  strip.MenuTabs().Items(0)->SetTabPanel(pictures);
  strip.MenuTabs().Items(1)->SetTabPanel(documents);
  // The strip becomes the panels' parent, so Qt deletes them with the strip and the raw new needs
  // no delete.
  QCOMPARE(pictures->parentWidget(), &strip);
  // isVisible is only true once the strip itself is shown.
  strip.show();

  strip.SetTabIndex(1);
  QVERIFY(documents->isVisible());
  QVERIFY(!pictures->isVisible());
  QCOMPARE(documents->geometry(), QRect(0, 25, 300, 175));
  // The panel's frame takes the active tab's frame colour.
  QCOMPARE(documents->FrameColor(), strip.TabColors().TabFrameActive);
  strip.resize(320, 220);
  // The panel follows a resize of the strip: 320 by 220 gives 320 by 195.
  QCOMPARE(documents->geometry(), QRect(0, 25, 320, 195));

  strip.SetTabIndex(0);
  QVERIFY(pictures->isVisible());
  QVERIFY(!documents->isVisible());
  // An auto-aligned panel that is moved goes back to its place.
  pictures->move(40, 60);
  QCOMPARE(pictures->pos(), QPoint(0, 25));
}

void TestRibbonTabs::colourSets_data()
{
  QTest::addColumn<int>("style");
  QTest::addColumn<QColor>("active1");
  QTest::addColumn<QColor>("frameHover");
  QTest::addColumn<QColor>("inactiveFont");
  QTest::addColumn<QColor>("back");
  QTest::addRow("silver") << int(rsSilver) << Rgb(0xFBFBFB) << Rgb(0x75AFDD) << Rgb(0x1E1E1E) << Rgb(0xDDE2E5);
  QTest::addRow("black") << int(rsBlack) << Rgb(0x8A8A8A) << Rgb(0x2E1B05) << Rgb(0xFFFFF6) << Rgb(0x535353);
  QTest::addRow("office2010") << int(rsOffice2010) << Rgb(0xD0DEEE) << Rgb(0xDCAA72) << Rgb(0x1E1E1E)
                              << Rgb(0xAEC6E1);
  QTest::addRow("windows7") << int(rsWindows7) << Rgb(0xFBFDFF) << Rgb(0xFFB700) << Rgb(0x1E395B) << Rgb(0xDFE9F5);
  QTest::addRow("symphony") << int(rsSymphony) << Rgb(0xDBE4EE) << Rgb(0x455F70) << Rgb(0xE4EBED) << Rgb(0x5C7E95);
  // Windows 10 keeps the background of the set loaded before (silver at creation).
  QTest::addRow("windows10") << int(rsWindows10) << Rgb(0xFBFDFF) << Rgb(0xFFB700) << Rgb(0x1E395B)
                             << Rgb(0xDDE2E5);
  // Both flat sets share the hover frame and background colours and differ in the other two.
  QTest::addRow("flatgray") << int(rsFlatGray) << Rgb(0xF0F0F0) << Rgb(0xADAEB0) << Rgb(0x000000) << Rgb(0xF1F1F1);
  QTest::addRow("flatblue") << int(rsFlatBlue) << Rgb(0xCDE6F7) << Rgb(0xADAEB0) << Rgb(0x1663A7) << Rgb(0xF1F1F1);
}

void TestRibbonTabs::colourSets()
{
  QFETCH(int, style);
  QFETCH(QColor, active1);
  QFETCH(QColor, frameHover);
  QFETCH(QColor, inactiveFont);
  QFETCH(QColor, back);
  TKSWRibbonTabsControl strip;
  // The tab exists before the style change, so the last check shows the new colours reach tabs
  // that were already there.
  strip.MenuTabs().Add(QStringLiteral("Aktiva"));
  strip.SetTabsStyle(TKSWRibbonStyle(style));
  const TKSWRibbonTabsColors &c = strip.TabColors();
  QCOMPARE(c.TabActive1, active1);
  QCOMPARE(c.TabFrameHover, frameHover);
  QCOMPARE(c.TabInactiveFont, inactiveFont);
  QCOMPARE(c.TabBackColor, back);
  // The tabs draw in the strip's colours.
  QVERIFY(strip.Tab(0)->Colors() == c);
}

void TestRibbonTabs::onlyTheActiveTabIsOpen()
{
  TKSWRibbonTabsControl strip;
  FillKinds(strip);
  strip.SetTabIndex(1);
  const TKSWRibbonTabsColors &c = strip.TabColors();
  // grab renders the strip off screen, so the strip need not be shown.
  const QImage image = strip.grab().toImage();
  const QRect active = strip.Tab(1)->geometry();
  const QRect inactive = strip.Tab(2)->geometry();
  // Line under the tabs, in the frame colour of the active tab.
  QCOMPARE(image.pixelColor(strip.width() - 3, 24), c.TabFrameActive);
  QCOMPARE(image.pixelColor(strip.width() - 3, 10), c.TabBackColor);
  // The line runs under an inactive tab but is broken under the active one, which stays open
  // towards the panel below.
  QCOMPARE(image.pixelColor(inactive.center().x(), 24), c.TabFrameActive);
  QVERIFY(image.pixelColor(active.center().x(), 24) != c.TabFrameActive);
  // The active tab's frame starts at row 1. An inactive tab's outer frame is at row 3, with its
  // inner frame one row lower.
  QCOMPARE(image.pixelColor(active.center().x(), 1), c.TabFrameActive);
  QCOMPARE(image.pixelColor(inactive.center().x(), 3), c.TabFrameInactive);
  QCOMPARE(image.pixelColor(inactive.center().x(), 4), c.TabInnerFrameInactive);
}

void TestRibbonTabs::accessibility()
{
  TKSWRibbonTabsControl strip;
  FillKinds(strip);
  // Tab 1 is hidden before the accessible interface is queried, to check how hidden tabs are
  // reported.
  strip.MenuTabs().Items(1)->SetShowTab(false);
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&strip);
  QVERIFY(iface);
  QCOMPARE(iface->role(), QAccessible::PageTabList);
  // With no active tab, the list's Value is empty. After the press it is the active tab's caption.
  QCOMPARE(iface->text(QAccessible::Value), QString());
  // The hidden tab is still counted and only flagged invisible, so child indices match tab
  // indices.
  QCOMPARE(iface->childCount(), 4);
  QAccessibleInterface *third = iface->child(2);
  QCOMPARE(third->role(), QAccessible::PageTab);
  QCOMPARE(third->text(QAccessible::Name), QStringLiteral("Einnahmen"));
  QVERIFY(!third->state().selected);
  QVERIFY(iface->child(1)->state().invisible);
  QCOMPARE(iface->indexOfChild(third), 2);

  // The accessible press makes tab 2 active, the same as setting the index, and marks its child
  // selected.
  third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(strip.TabIndex(), 2);
  QVERIFY(third->state().selected);
  QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Einnahmen"));
}

QTEST_MAIN(TestRibbonTabs)
#include "test_ribbontabs.moc"
