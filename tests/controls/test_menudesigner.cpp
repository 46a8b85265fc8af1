// Menu designer schemes and tickets, the owner-drawn menus and the tool bar.

#include "KSWMainMenu.h"
#include "KSWMenuDesigner.h"
#include "KSWMenuPaint.h"
#include "KSWMenuStyle.h"
#include "KSWPopupMenu.h"
#include "KSWToolBar.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// QColor::fromRgb ignores the alpha byte of a QRgb, so these colours are opaque and compare equal
// to pixels read from a grab.
QColor Rgb(QRgb rgb) { return QColor::fromRgb(rgb); }

// An opaque picture (no alpha channel): white edge, red inside. The edge takes the colour of the
// top-left pixel and is therefore drawn transparent.
QIcon FramedIcon(int size)
{
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  // Leaves a 2-pixel white border: for size 16 the red square covers pixels 2 to 13 in both
  // directions.
  p.fillRect(2, 2, size - 4, size - 4, Qt::red);
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

// Counts by RGB value only, and the loops include right and bottom because QRect treats them as
// the last pixels inside; QRect(0, 0, 3, 2) visits 6 pixels.
int CountPixels(const QImage &image, const QRect &area, const QColor &color)
{
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y).rgb() == color.rgb())
        ++count;
  return count;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without that suffix,
// which QFETCH then reads one row at a time.
class TestMenuDesigner : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void schemeColours_data();
  void schemeColours();
  void ticketsInRegistrationOrder();
  void consumersCopyTheirShare_data();
  void consumersCopyTheirShare();
  void consumerFollowsUntilCleared();
  void itemHeights();
  void disabledItemDrawnInDisabledColour_data();
  void disabledItemDrawnInDisabledColour();
  void mainMenuRepaintsOnDesignChange();
  void toolButtonLook_data();
  void toolButtonLook();
  void greyLuma();
  void menusShareTheFallbackChain_data();
  void menusShareTheFallbackChain();
  void accessibleNames();
};

void TestMenuDesigner::schemeColours_data()
{
  QTest::addColumn<int>("design");
  QTest::addColumn<QColor>("gutter");
  QTest::addColumn<QColor>("hover3");
  QTest::addColumn<QColor>("menuBack");
  QTest::addColumn<QColor>("toolBarFrame");
  QTest::addColumn<QColor>("checkedArrow");
  QTest::addRow("blue") << int(mdBLUE) << Rgb(0xEFEFEF) << Rgb(0xFFD84C) << Rgb(0xBAD0EB) << Rgb(0x7EA2CE)
                        << Rgb(0x30337A);
  QTest::addRow("silver") << int(mdSILVER) << Rgb(0xDDE2E5) << Rgb(0xC0C7CF) << Rgb(0x464646) << Rgb(0x9FA9AF)
                          << Rgb(0x404051);
  QTest::addRow("sand") << int(mdSAND) << Rgb(0xDEDAC7) << Rgb(0xBADBC8) << Rgb(0xEBE9E2) << Rgb(0x668E74)
                        << Rgb(0x000000);
  QTest::addRow("flat") << int(mdFLAT) << Rgb(0xEFEFEF) << Rgb(0xC0DCF3) << Rgb(0xDFE9F5) << Rgb(0x7EA2CE)
                        << Rgb(0x00156E);
  QTest::addRow("modern") << int(mdMODERN) << Rgb(0xF1F1F1) << Rgb(0xDADADA) << Rgb(0xFFFFFF) << Rgb(0xCDCDCD)
                          << Rgb(0x333333);
  QTest::addRow("office") << int(mdOFFICE) << Rgb(0xF1F1F1) << Rgb(0xD5E1F0) << Rgb(0xFFFFFF) << Rgb(0xBFD2E8)
                          << Rgb(0x333333);
  QTest::addRow("windows10") << int(mdWINDOWS10) << Rgb(0xF1F1F1) << Rgb(0xFECB6F) << Rgb(0xF1F1F1)
                             << Rgb(0x2B2B2B) << Rgb(0x2B2B2B);
}

void TestMenuDesigner::schemeColours()
{
  QFETCH(int, design);
  QFETCH(QColor, gutter);
  QFETCH(QColor, hover3);
  QFETCH(QColor, menuBack);
  QFETCH(QColor, toolBarFrame);
  QFETCH(QColor, checkedArrow);

  TKSWMenuDesigner designer;
  designer.SetMenuDesign(TMenuDesign(design));
  // A reference into the designer, read right after SetMenuDesign, so it shows the scheme just
  // loaded.
  const TMenuColors &c = designer.MenuColors();
  QCOMPARE(c.GutterColor, gutter);
  QCOMPARE(c.ItemHoverColor3, hover3);
  QCOMPARE(c.MenuBackColor, menuBack);
  QCOMPARE(c.ToolBarFrame, toolBarFrame);
  QCOMPARE(c.CheckedArrow, checkedArrow);

  // The named loader gives the same scheme.
  TKSWMenuDesigner other;
  // Indexed by the design value, so this relies on mdBLUE to mdWINDOWS10 being 0 to 6 in this
  // order, the same order as the rows of the data table.
  void (TKSWMenuDesigner::*loaders[])() = {
    &TKSWMenuDesigner::SetBlueColors,   &TKSWMenuDesigner::SetSilverColors, &TKSWMenuDesigner::SetSandColors,
    &TKSWMenuDesigner::SetFlatColors,   &TKSWMenuDesigner::SetModernColors, &TKSWMenuDesigner::SetOfficeColors,
    &TKSWMenuDesigner::SetWindows10Colors};
  (other.*loaders[design])();
  // Compares the whole colour set, so the named loader must agree on every colour, not only the
  // five fetched above.
  QVERIFY(other.MenuColors() == c);
}

void TestMenuDesigner::ticketsInRegistrationOrder()
{
  TKSWMenuDesigner designer;
  QStringList calls;
  TEventChange a, b, c;
  a.OnChange = [&] { calls << "a"; };
  b.OnChange = [&] { calls << "b"; };
  c.OnChange = [&] {
    calls << "c";
    // A ticket that leaves during the round is not called again, and the others still are.
    designer.DeleteChangeEvent(&c);
  };
  designer.OnChange = [&] { calls << "designer"; };
  // Registered in the order b, c, a; the expected call list shows tickets are called in that order
  // and the designer's own OnChange last.
  designer.AddChangeEvent(&b);
  designer.AddChangeEvent(&c);
  designer.AddChangeEvent(&a);
  // Adding b again neither moves it nor adds a second call: b still appears once and first.
  designer.AddChangeEvent(&b);   // twice: still one registration

  designer.SetMenuDesign(mdSAND);
  QCOMPARE(calls, QStringList({"b", "c", "a", "designer"}));

  calls.clear();
  // c removed itself during the first round, so after b is removed only a is left to be called.
  designer.DeleteChangeEvent(&b);
  // Setting a whole colour set sends the same notification round as choosing a design.
  designer.SetMenuColors(MenuSchemeColors(mdFLAT));
  QCOMPARE(calls, QStringList({"a", "designer"}));
  // Confirms the flat colours were taken over and not only announced.
  QCOMPARE(designer.MenuColors().ItemHoverColor1, Rgb(0xC0DCF3));
}

void TestMenuDesigner::consumersCopyTheirShare_data()
{
  QTest::addColumn<QString>("consumer");
  QTest::addColumn<int>("copied");       // colour index the consumer takes from the designer
  QTest::addColumn<int>("kept");         // colour index it keeps
  QTest::addColumn<QColor>("keptValue");
  // Each row names one colour the consumer copies and one it keeps; the kept value is the
  // consumer's own default, chosen to differ from the silver scheme so the last check can tell the
  // two apart.
  QTest::addRow("main menu takes the bar colours") << "main" << int(TMenuColors::iMenuBackColor)
                                                   << int(TMenuColors::iToolBarBackColor) << Rgb(0xDFE9F5);
  QTest::addRow("main menu takes the check colours") << "main" << int(TMenuColors::iCheckedArrow)
                                                     << int(TMenuColors::iItemDownColor1) << Rgb(0xFBB172);
  QTest::addRow("popup takes the item colours") << "popup" << int(TMenuColors::iItemHoverFrame)
                                                << int(TMenuColors::iMenuBackColor) << Rgb(0xBAD0EB);
  QTest::addRow("popup takes the check colours") << "popup" << int(TMenuColors::iCheckedFrame)
                                                 << int(TMenuColors::iMenuFrameColor) << Rgb(0x868686);
  QTest::addRow("tool bar takes the down colours") << "toolbar" << int(TMenuColors::iItemDownFrame)
                                                   << int(TMenuColors::iGutterColor) << Rgb(0xEFEFEF);
  QTest::addRow("tool bar takes its background") << "toolbar" << int(TMenuColors::iToolBarBackColor)
                                                 << int(TMenuColors::iItemHintColor) << Rgb(0x4C4D4F);
}

void TestMenuDesigner::consumersCopyTheirShare()
{
  QFETCH(QString, consumer);
  QFETCH(int, copied);
  QFETCH(int, kept);
  QFETCH(QColor, keptValue);

  TKSWMenuDesigner designer;
  // The design is set before any consumer is attached, so the copy below happens at attach time.
  designer.SetMenuDesign(mdSILVER);
  TKSWMainMenu main;
  TKSWPopupMenu popup;
  TKSWToolBar toolbar;
  const TMenuColors *colors = nullptr;
  if (consumer == "main") {
    main.SetMenuDesigner(&designer);
    colors = &main.Colors();
  } else if (consumer == "popup") {
    popup.SetMenuDesigner(&designer);
    colors = &popup.Colors();
  } else {
    toolbar.SetMenuDesigner(&designer);
    colors = &toolbar.Colors();
  }
  // At reads a colour by its index constant, which lets one table cover any colour field.
  QCOMPARE(colors->At(copied), designer.MenuColors().At(copied));
  QCOMPARE(colors->At(kept), keptValue);
  QVERIFY(colors->At(kept) != designer.MenuColors().At(kept));
}

void TestMenuDesigner::consumerFollowsUntilCleared()
{
  TKSWToolBar toolbar;
  // Before any designer the tool bar has its own light blue.
  QCOMPARE(toolbar.Colors().ToolBarBackColor, Rgb(0xBFDBFF));
  QCOMPARE(toolbar.Colors().ToolBarFrame, Rgb(0x6AAEDE));
  {
    TKSWMenuDesigner designer;
    toolbar.SetMenuDesigner(&designer);
    designer.SetMenuDesign(mdSAND);
    QCOMPARE(toolbar.Colors().ToolBarBackColor, Rgb(0xEBE9E2));
    // Detaching keeps the colours already copied: the later switch to Windows 10 leaves the sand
    // background in place.
    toolbar.SetMenuDesigner(nullptr);
    designer.SetMenuDesign(mdWINDOWS10);
    QCOMPARE(toolbar.Colors().ToolBarBackColor, Rgb(0xEBE9E2));
    // Re-attaching copies the designer's current scheme at once, without waiting for another
    // change.
    toolbar.SetMenuDesigner(&designer);
    QCOMPARE(toolbar.Colors().ToolBarBackColor, Rgb(0xF1F1F1));
  }
  // The designer is gone; the tool bar forgets it.
  QCOMPARE(toolbar.MenuDesigner(), nullptr);
  TKSWMenuDesigner later;
  toolbar.SetMenuDesigner(&later);
  // A fresh designer hands over its default scheme's background, not anything left by the earlier
  // designer.
  QCOMPARE(toolbar.Colors().ToolBarBackColor, Rgb(0xDFE9F5));
}

void TestMenuDesigner::itemHeights()
{
  TKSWPopupMenu menu;
  // Turned off so the expected heights can be worked out from menu.Font() below.
  menu.SetSystemFont(false);
  QAction *plain = menu.addAction(QStringLiteral("Kategorie &bearbeiten"));
  QAction *hinted = menu.addAction(QStringLiteral("&Neue Kategorie"));
  hinted->setStatusTip(QStringLiteral("Eine neue Kategorie anlegen"));
  QAction *blank = menu.addAction(QStringLiteral("Leerer Hinweis"));
  // A status tip of only spaces counts as no hint: this item stays one line high.
  blank->setStatusTip(QStringLiteral("   "));
  QAction *separator = menu.addSeparator();
  menu.addAction(QStringLiteral("Beenden"));   // a trailing separator would be collapsed
  menu.adjustSize();

  QFont bold = menu.Font();
  bold.setBold(true);
  // The caption line is measured in bold and the hint line in the plain font, and each item adds 8
  // pixels; with a 16-pixel bold line and a 15-pixel plain line a hinted item is 39 high and a
  // plain one 24.
  const int captionHeight = QFontMetrics(bold).height();
  const int hintHeight = QFontMetrics(menu.Font()).height();
  QCOMPARE(menu.actionGeometry(plain).height(), captionHeight + 8);
  QCOMPARE(menu.actionGeometry(blank).height(), captionHeight + 8);
  QCOMPARE(menu.actionGeometry(hinted).height(), captionHeight + hintHeight + 8);
  QCOMPARE(menu.actionGeometry(separator).height(), 4);

  // Without hint lines every item is one line high.
  menu.SetShowItemHint(false);
  // The layout is computed again so actionGeometry reflects the hint setting just changed.
  menu.adjustSize();
  QCOMPARE(menu.actionGeometry(hinted).height(), captionHeight + 8);
}

void TestMenuDesigner::disabledItemDrawnInDisabledColour_data()
{
  QTest::addColumn<bool>("enabled");
  QTest::addRow("enabled") << true;
  QTest::addRow("disabled") << false;
}

void TestMenuDesigner::disabledItemDrawnInDisabledColour()
{
  QFETCH(bool, enabled);
  TKSWMenuDesigner designer;
  designer.SetMenuDesign(mdFLAT);
  TKSWPopupMenu menu;
  menu.SetSystemFont(false);
  menu.SetMenuDesigner(&designer);
  QAction *item = menu.addAction(QStringLiteral("Neue Unterkategorie"));
  item->setStatusTip(QStringLiteral("Unter der gewählten Kategorie anlegen"));
  item->setEnabled(enabled);
  menu.adjustSize();
  // grab renders the menu into a pixmap without the menu being shown.
  const QImage image = menu.grab().toImage();
  const QRect r = menu.actionGeometry(item);
  const int middle = r.top() + r.height() / 2;
  // The caption strip starts 37 pixels in, past the gutter, and ends at the middle; the hint strip
  // runs from the middle to the bottom. For an item at y 0 to 39, middle is 20, the caption covers
  // y 2 to 19 and the hint y 20 to 38.
  const QRect caption(r.left() + 37, r.top() + 2, r.width() - 41, middle - r.top() - 2);
  const QRect hint(r.left() + 37, middle, r.width() - 41, r.bottom() - middle);
  const TMenuColors &c = designer.MenuColors();

  // The gutter and its line keep their colours either way.
  QCOMPARE(image.pixelColor(r.left() + 10, r.center().y()), c.GutterColor);
  QCOMPARE(image.pixelColor(r.left() + 26, r.center().y()), c.LineColor);
  if (enabled) {
    // Only exact colour matches are counted, and anti-aliased glyph edges blend colours, so a
    // threshold of more than 10 pixels is used rather than a fixed count.
    QVERIFY(CountPixels(image, caption, c.ItemFontColor) > 10);
    QVERIFY(CountPixels(image, hint, c.ItemHintColor) > 10);
    QCOMPARE(CountPixels(image, r, c.ItemFontDisabled), 0);
  } else {
    QVERIFY(CountPixels(image, caption, c.ItemFontDisabled) > 10);
    QVERIFY(CountPixels(image, hint, c.ItemFontDisabled) > 10);
    // A disabled item may show neither the normal caption colour nor the hint colour anywhere in
    // its rectangle.
    QCOMPARE(CountPixels(image, r, c.ItemFontColor), 0);
    QCOMPARE(CountPixels(image, r, c.ItemHintColor), 0);
  }
}

void TestMenuDesigner::mainMenuRepaintsOnDesignChange()
{
  TKSWMenuDesigner designer;
  TKSWMainMenu bar;
  bar.addMenu(QStringLiteral("&Datei"));
  bar.resize(300, bar.sizeHint().height());
  // (250, 5) lies to the right of the only title, so it shows the bar background, here the bar's
  // own default before any designer.
  QCOMPARE(bar.grab().toImage().pixelColor(250, 5), Rgb(0xBFDBFF));
  bar.SetMenuDesigner(&designer);
  // The bar is attached before the design changes, so the new colour has to arrive through the
  // change notification.
  designer.SetMenuDesign(mdSILVER);
  QCOMPARE(bar.grab().toImage().pixelColor(250, 5), Rgb(0x464646));
  // The drop-down menus of the bar share its look.
  QMenu *later = bar.addMenu(QStringLiteral("&Hilfe"));
  // A menu added after the designer is set still gets the bar's style object.
  QCOMPARE(later->style(), bar.style());
}

void TestMenuDesigner::toolButtonLook_data()
{
  QTest::addColumn<QString>("state");
  QTest::addColumn<QColor>("icon");
  QTest::addColumn<QColor>("panel");
  const QColor red(255, 0, 0);
  const QColor flatBack = Rgb(0xDFE9F5), flatDown = Rgb(0x91C9F7);
  QTest::addRow("enabled") << "enabled" << red << flatBack;
  // luma = (77 * 255) / 256
  QTest::addRow("disabled: grey icon") << "disabled" << QColor(76, 76, 76) << flatBack;
  QTest::addRow("pressed: down colours") << "pressed" << red << flatDown;
  // A checked button (the shown view) rests on the plain background.
  QTest::addRow("checked: plain background") << "checked" << red << flatBack;
}

void TestMenuDesigner::toolButtonLook()
{
  QFETCH(QString, state);
  QFETCH(QColor, icon);
  QFETCH(QColor, panel);

  TKSWMenuDesigner designer;
  designer.SetMenuDesign(mdFLAT);
  QWidget host;   // a tool bar without parent would be drawn as a floating window
  TKSWToolBar toolbar(&host);
  // Matches FramedIcon(16), so the icon is drawn unscaled and the pixel positions below stay
  // exact.
  toolbar.setIconSize(QSize(16, 16));
  toolbar.SetMenuDesigner(&designer);
  QAction *action = toolbar.addAction(FramedIcon(16), QStringLiteral("Drucken"));
  toolbar.addSeparator();
  toolbar.addAction(QStringLiteral("Hilfe"));
  // Lays out the buttons so their geometry is valid before the grab.
  toolbar.adjustSize();
  auto *button = qobject_cast<QToolButton *>(toolbar.widgetForAction(action));
  QVERIFY(button);
  if (state == "disabled")
    action->setEnabled(false);
  if (state == "pressed")
    button->setDown(true);
  if (state == "checked") {
    action->setCheckable(true);
    action->setChecked(true);
  }
  const QImage image = toolbar.grab().toImage();
  const QRect b = button->geometry();
  // Icon: centred, two pixels below the top of the button's bitmap (which starts one below the button).
  const QPoint iconCentre(b.left() + b.width() / 2, b.top() + 1 + 2 + 8);
  QCOMPARE(image.pixelColor(iconCentre), icon);
  // Moving 7 back from the centre lands on pixel (1, 1) of the icon, inside its 2-pixel white
  // edge, so the panel colour must show through there.
  QCOMPARE(image.pixelColor(iconCentre - QPoint(7, 7)), panel);   // the icon's transparent edge
  // A point inside the button but outside the icon, where only the panel is drawn.
  QCOMPARE(image.pixelColor(b.left() + 2, b.top() + 3), panel);
  // The tool bar's bottom line runs under the buttons.
  QCOMPARE(image.pixelColor(b.left() + 2, toolbar.height() - 1), Rgb(0x7EA2CE));
}

void TestMenuDesigner::menusShareTheFallbackChain_data()
{
  QTest::addColumn<QString>("menu");
  QTest::newRow("main menu asking for Segoe UI alone") << "main";
  QTest::newRow("context menu with the system font") << "popup";
  QTest::newRow("context menu with its own font") << "popupOwn";
}

void TestMenuDesigner::menusShareTheFallbackChain()
{
  // Where a face is missing every menu falls back the same way (the machine's fonts do not matter:
  // the chain is what the menus ask for).
  QFETCH(QString, menu);
#ifdef Q_OS_WIN
  if (menu == QLatin1String("popup"))
    QSKIP("Windows gives the system's own menu font");
#endif
  const QStringList chain{"Segoe UI", "Tahoma", "Liberation Sans", "DejaVu Sans"};
  QFont font;
  if (menu == QLatin1String("main")) {
    TKSWMainMenu bar;
    // The system font is turned off before the own font is set, as in the popup case below.
    bar.SetSystemFont(false);
    QFont segoe(QStringLiteral("Segoe UI"));
    segoe.setPixelSize(13);
    bar.SetFont(segoe);
    font = bar.MenuStyle()->MenuFont();
    // Only one family was asked for, yet both the bar and its style report the full chain.
    QCOMPARE(bar.font().families(), chain);
  } else {
    TKSWPopupMenu popup;
    if (menu == QLatin1String("popupOwn")) {
      popup.SetSystemFont(false);
      popup.SetFont(KSWMenuDefaultFont());
    }
    font = popup.MenuStyle()->MenuFont();
  }
  QCOMPARE(font.families(), chain);
  // 13 is the pixel size set on the main menu's font, and the test expects the popup's font to
  // have the same size.
  QCOMPARE(font.pixelSize(), 13);
}

void TestMenuDesigner::greyLuma()
{
  // ARGB32 keeps an alpha channel, so the test can see that alpha survives the grey conversion.
  QImage image(3, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(0, 255, 0, 255));
  image.setPixel(1, 0, qRgba(10, 20, 250, 128));
  image.setPixel(2, 0, qRgba(255, 255, 255, 255));
  const QImage grey = KSWGreyImage(image);
  QCOMPARE(grey.pixel(0, 0), qRgba(150, 150, 150, 255));            // 151 * 255 / 256
  QCOMPARE(grey.pixel(1, 0), qRgba(42, 42, 42, 128));                // (770 + 3020 + 7000) / 256, alpha kept
  // The weights in the other rows, 77, 151 and 28, add up to 256, so white gives 255 * 256 / 256 =
  // 255 and stays white.
  QCOMPARE(grey.pixel(2, 0), qRgba(255, 255, 255, 255));
}

void TestMenuDesigner::accessibleNames()
{
  TKSWToolBar toolbar;
  // The spaces around the text and the mnemonic ampersand are expected to be gone from the
  // accessible name.
  QAction *home = toolbar.addAction(QStringLiteral("   &Startseite   "));
  home->setToolTip(QStringLiteral("Startseite öffnen"));
  QAccessibleInterface *button = QAccessible::queryAccessibleInterface(toolbar.widgetForAction(home));
  QVERIFY(button);
  QCOMPARE(button->role(), QAccessible::Button);
  QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Startseite"));
  QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Startseite öffnen"));
  QSignalSpy triggered(home, &QAction::triggered);
  // A press through the accessibility layer triggers the action once, as a click would.
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(triggered.count(), 1);

  TKSWPopupMenu menu;
  QAction *item = menu.addAction(QStringLiteral("Kategorie &löschen"));
  item->setStatusTip(QStringLiteral("Kategorie mit Unterkategorien löschen"));
  item->setCheckable(true);
  item->setChecked(true);
  // Though a trailing separator is collapsed in the menu's layout, the accessibility layer still
  // lists it as the second child.
  menu.addSeparator();
  QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(&menu);
  QVERIFY(menuInterface);
  QCOMPARE(menuInterface->childCount(), 2);
  QAccessibleInterface *first = menuInterface->child(0);
  QCOMPARE(first->role(), QAccessible::MenuItem);
  QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Kategorie löschen"));
  QCOMPARE(first->text(QAccessible::Description), QStringLiteral("Kategorie mit Unterkategorien löschen"));
  // The checked state of the action is exposed to assistive tools.
  QVERIFY(first->state().checked);
  QCOMPARE(menuInterface->child(1)->role(), QAccessible::Separator);
}

QTEST_MAIN(TestMenuDesigner)
#include "test_menudesigner.moc"
