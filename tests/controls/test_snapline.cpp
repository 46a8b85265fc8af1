// The snap line: collapsing and restoring its parent, hints, drawing and what it tells assistive technology.

#include "KSWSnapLine.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Gives the size the line collapses: height for top and bottom edges, width for left, right and
// any other value.
int Extent(const QWidget &panel, TSnapAlign align)
{
  return align == alTop || align == alBottom ? panel.height() : panel.width();
}
} // namespace

class TestSnapLine : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void collapseAndRestore_data();
  void collapseAndRestore();
  void firstRestoreIsHundredPixels();
  void edgeSize_data();
  void edgeSize();
  void captionAddsItsHeight();
  void optionsPanelOfTheReportsView();
  void panelInLayout();
  void collapsedBarShowsWhole();
  void barKeepsToItsEdge();
  void arrowPointsToTheNextChange();
  void accessibility();
};

void TestSnapLine::collapseAndRestore_data()
{
  QTest::addColumn<int>("align");
  QTest::addRow("left") << int(alLeft);
  QTest::addRow("right") << int(alRight);
  QTest::addRow("top") << int(alTop);
  QTest::addRow("bottom") << int(alBottom);
}

void TestSnapLine::collapseAndRestore()
{
  QFETCH(int, align);
  const auto edge = TSnapAlign(align);
  QWidget panel;
  panel.resize(200, 150);
  // The line is a child of the panel, and clicking it resizes that parent.
  TKSWSnapLine line(&panel);
  line.SetAlignSnap(edge);
  int changes = 0;
  QList<TKSWSnapLine *> senders;
  line.OnChange = [&](TKSWSnapLine *sender) {
    senders << sender;
    ++changes;
  };
  // The panel is 200 by 150, so this is 150 for top and bottom and 200 for left and right.
  const int before = Extent(panel, edge);
  QCOMPARE(line.toolTip(), QStringLiteral("Einklappen"));

  // A click collapses the panel to 8, the default bar size also seen in barKeepsToItsEdge.
  QTest::mouseClick(&line, Qt::LeftButton);
  QVERIFY(line.IsSnapped());
  QCOMPARE(Extent(panel, edge), 8);
  QCOMPARE(line.toolTip(), QStringLiteral("Ausklappen"));
  // Only the snapping direction changes.
  QCOMPARE(edge == alTop || edge == alBottom ? panel.width() : panel.height(),
           edge == alTop || edge == alBottom ? 200 : 150);

  // DoClick toggles the same way as the mouse click above and restores the size from before the
  // collapse.
  line.DoClick();
  QVERIFY(!line.IsSnapped());
  QCOMPARE(Extent(panel, edge), before);
  QCOMPARE(line.toolTip(), QStringLiteral("Einklappen"));
  // Each toggle calls OnChange once and passes the line itself as sender.
  QCOMPARE(changes, 2);
  QCOMPARE(senders, (QList<TKSWSnapLine *>{&line, &line}));
}

void TestSnapLine::firstRestoreIsHundredPixels()
{
  QWidget panel;
  panel.resize(8, 120);   // already no larger than the collapsed size
  TKSWSnapLine line(&panel);
  // A panel no wider than the collapsed size counts as collapsed, so the first click expands it to
  // 100.
  line.DoClick();
  QVERIFY(!line.IsSnapped());
  QCOMPARE(panel.width(), 100);
  line.DoClick();
  QVERIFY(line.IsSnapped());
  QCOMPARE(panel.width(), 8);
  // Expanding again gives 100, the width remembered from before the collapse.
  line.DoClick();
  QCOMPARE(panel.width(), 100);

  // A panel resized while expanded comes back at its size before the collapse.
  panel.resize(260, 120);
  line.DoClick();
  line.DoClick();
  QCOMPARE(panel.width(), 260);
}

void TestSnapLine::edgeSize_data()
{
  QTest::addColumn<int>("edgeSize");
  QTest::addColumn<int>("collapsed");
  QTest::addColumn<int>("edgeAfter");
  // The edge stays visible next to the bar: 8 plus 12 gives a collapsed width of 20.
  QTest::addRow("edge kept visible") << 12 << 20 << 12;
  // An edge of 500 does not fit in a 180-wide panel. It is reset to 0, the collapsed width stays
  // 8, and the edge remains 0 after restoring.
  QTest::addRow("edge larger than what remains is dropped") << 500 << 8 << 0;
}

void TestSnapLine::edgeSize()
{
  QFETCH(int, edgeSize);
  QFETCH(int, collapsed);
  QFETCH(int, edgeAfter);
  QWidget panel;
  panel.resize(180, 100);
  TKSWSnapLine line(&panel);
  line.SetEdgeSize(edgeSize);
  line.DoClick();
  QVERIFY(line.IsSnapped());
  QCOMPARE(panel.width(), collapsed);
  QCOMPARE(line.EdgeSize(), edgeAfter);
  line.DoClick();
  QVERIFY(!line.IsSnapped());
  QCOMPARE(panel.width(), 180);
  QCOMPARE(line.EdgeSize(), edgeAfter);
}

void TestSnapLine::captionAddsItsHeight()
{
  QWidget panel;
  panel.resize(300, 200);
  TKSWSnapLine line(&panel);
  line.SetAlignSnap(alTop);
  line.SetCaption(QStringLiteral("Optionen"));
  line.SetShowCaption(true);
  const int textHeight = QFontMetrics(line.font()).height();
  // With a caption shown, the bar grows to 8 plus the text height plus 4 and spans the panel's
  // full width.
  QCOMPARE(line.height(), 8 + textHeight + 4);
  QCOMPARE(line.width(), 300);
  line.DoClick();
  // The collapsed height keeps the bar and the caption text but not the extra 4.
  QCOMPARE(panel.height(), 8 + textHeight);
  line.DoClick();
  QCOMPARE(panel.height(), 200);
}

void TestSnapLine::optionsPanelOfTheReportsView()
{
  QWidget panel;
  panel.resize(200, 400);
  TKSWSnapLine line(&panel);
  line.SetAlignSnap(alLeft);
  // The snap size sets the collapsed width to 10 instead of 8.
  line.SetSnapSize(10);
  line.SetSnapStyle(slFlat);
  line.SetSnappedHint(QStringLiteral("Optionen einblenden"));
  line.SetUnSnappedHint(QStringLiteral("Optionen ausblenden"));
  // The custom hints replace the default tool tips in both states.
  QCOMPARE(line.toolTip(), QStringLiteral("Optionen ausblenden"));
  line.DoClick();
  QCOMPARE(panel.width(), 10);
  QCOMPARE(line.toolTip(), QStringLiteral("Optionen einblenden"));
  line.DoClick();
  QCOMPARE(panel.width(), 200);
  QCOMPARE(line.toolTip(), QStringLiteral("Optionen ausblenden"));
}

void TestSnapLine::panelInLayout()
{
  // The panel sits in its window's layout beside the content; the layout gives the freed room away.
  QWidget window;
  auto *layout = new QHBoxLayout(&window);
  auto *panel = new QWidget(&window);
  // A fixed width sets minimum and maximum to 200, so collapsing has to lift these limits and
  // restoring has to put them back.
  panel->setFixedWidth(200);
  auto *content = new QWidget(&window);
  layout->addWidget(panel);
  layout->addWidget(content, 1);
  auto *inner = new QHBoxLayout(panel);
  inner->setContentsMargins(0, 0, 0, 0);
  auto *line = new TKSWSnapLine(panel);
  line->SetSnapSize(10);
  inner->addStretch();
  // The stretch before the line keeps it at the panel's right edge.
  inner->addWidget(line);
  line->SetAlignSnap(alRight);
  window.resize(600, 300);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const int contentWidth = content->width();

  line->DoClick();
  // Lets the layouts apply the new size before widths are read.
  QCoreApplication::processEvents();
  QCOMPARE(panel->width(), 10);
  // The layout hands the freed 190 pixels (200 minus 10) to the content.
  QCOMPARE(content->width(), contentWidth + 190);
  QCOMPARE(line->width(), 10);

  line->DoClick();
  QCoreApplication::processEvents();
  QCOMPARE(panel->width(), 200);
  QCOMPARE(panel->minimumWidth(), 200);   // the panel's own limits are back
  QCOMPARE(content->width(), contentWidth);
}

void TestSnapLine::collapsedBarShowsWhole()
{
  // As the booking fields: content that cannot shrink above a bar along the bottom edge.
  QWidget window;
  auto *outer = new QVBoxLayout(&window);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *panel = new QWidget(&window);
  panel->setFixedHeight(204);
  outer->addWidget(panel);
  outer->addStretch(1);
  auto *inner = new QVBoxLayout(panel);
  inner->setContentsMargins(0, 0, 0, 0);
  inner->setSpacing(0);
  auto *content = new QWidget(panel);
  // The content's minimum of 150 cannot fit in a 10-high panel, so collapsing has to hide it.
  content->setMinimumHeight(150);
  // This widget is hidden from the start. It checks that restoring only shows what collapsing hid.
  auto *hiddenBefore = new QWidget(panel);
  hiddenBefore->hide();
  auto *line = new TKSWSnapLine(panel);
  line->SetAlignSnap(alBottom);
  line->SetSnapSize(10);
  inner->addWidget(content, 1);
  inner->addWidget(hiddenBefore);
  inner->addWidget(line);
  window.resize(400, 400);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  line->DoClick();
  QCoreApplication::processEvents();
  QCOMPARE(panel->height(), 10);
  // Collapsed, the bar fills the whole panel, starting at row 0.
  QCOMPARE(line->geometry(), QRect(0, 0, 400, 10));
  QVERIFY(!content->isVisible());

  line->DoClick();
  QCoreApplication::processEvents();
  QCOMPARE(panel->height(), 204);
  QVERIFY(content->isVisible());
  QVERIFY(!hiddenBefore->isVisible());  // what was hidden before stays hidden
  // Restored, the bar sits at the bottom again: 204 minus 10 gives row 194.
  QCOMPARE(line->geometry(), QRect(0, 194, 400, 10));
}

void TestSnapLine::barKeepsToItsEdge()
{
  QWidget panel;
  panel.resize(200, 150);
  TKSWSnapLine line(&panel);
  line.SetAlignSnap(alBottom);
  // A bottom bar is 8 high on a 150-high panel, so it starts at row 142.
  QCOMPARE(line.geometry(), QRect(0, 142, 200, 8));
  panel.show();   // hidden widgets get their resize events only when shown
  panel.resize(240, 180);
  // After the resize to 180, the bar moves down to 180 minus 8, row 172, and takes the new width.
  QCOMPARE(line.geometry(), QRect(0, 172, 240, 8));
  line.SetAlignSnap(alClient);   // not an edge: left
  QCOMPARE(line.AlignSnap(), alLeft);
  // As a left bar it is 8 wide and runs the panel's full height.
  QCOMPARE(line.geometry(), QRect(0, 0, 8, 180));
  line.SetSnapSize(3);
  QCOMPARE(line.SnapSize(), 6);
}

void TestSnapLine::arrowPointsToTheNextChange()
{
  QWidget panel;
  panel.resize(200, 100);
  TKSWSnapLine line(&panel);
  line.SetSnapSize(10);
  line.SetSnapStyle(slStandard);
  line.SetShowRightLine(true);
  const TSnapLineColors colors = line.SnapColors();
  // cx is the middle of the 10-wide bar, and cy its vertical middle.
  const int cx = 5, cy = line.height() / 2;

  // Expanded, bar at the left: the arrow points right (its broad side at cx - 2).
  QImage image = line.grab().toImage();
  QCOMPARE(image.pixelColor(cx - 1, cy - 2), colors.ArrowColor);
  QVERIFY(image.pixelColor(cx + 1, cy - 3) != colors.ArrowColor);
  QCOMPARE(image.pixelColor(0, 5), colors.StartColor);   // gradient from left to right
  QCOMPARE(image.pixelColor(line.width() - 1, 5), colors.LineColor);

  // Collapsed, the arrow flips to point left, checked by the mirrored pair of pixels.
  line.DoClick();
  image = line.grab().toImage();
  QCOMPARE(image.pixelColor(cx + 1, cy - 2), colors.ArrowColor);
  QVERIFY(image.pixelColor(cx - 1, cy - 3) != colors.ArrowColor);
}

void TestSnapLine::accessibility()
{
  QWidget panel;
  panel.resize(200, 100);
  TKSWSnapLine line(&panel);
  line.SetSnappedHint(QStringLiteral("Thumbnails einblenden"));
  line.SetUnSnappedHint(QStringLiteral("Thumbnails ausblenden"));
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&line);
  QVERIFY(iface);
  QCOMPARE(iface->role(), QAccessible::Button);
  // Without a caption, Name is the hint for the current state. Value reads "Ausgeklappt" while
  // expanded.
  QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Thumbnails ausblenden"));
  QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Ausgeklappt"));
  QVERIFY(iface->state().expanded);

  // The accessible press collapses the line. Name switches to the snapped hint, and the state flag
  // to collapsed.
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QVERIFY(line.IsSnapped());
  QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Thumbnails einblenden"));
  QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Eingeklappt"));
  QVERIFY(iface->state().collapsed);

  line.SetCaption(QStringLiteral("Seiten"));
  // Once a caption is set, it becomes the Name and the current hint moves to Description.
  QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Seiten"));
  QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Thumbnails einblenden"));
}

QTEST_MAIN(TestSnapLine)
#include "test_snapline.moc"
