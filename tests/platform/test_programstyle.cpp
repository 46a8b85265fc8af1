/*
 * Checks that icons TProgramStyle hands out from standardIcon, to be drawn later, come out exactly
 * as the base style's own icons. For each standard pixmap the test compares null state, available
 * and actual sizes, pixmaps in normal and disabled mode and at device pixel ratio 2, and an image
 * painted through QIcon::paint. It also draws a detached copy made before any drawing, and an icon
 * whose asking widget was destroyed first.
 */
#include "KSW_ProgramStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <QtTest>
#include <memory>

class TestProgramStyle : public QObject {
  Q_OBJECT

  static QImage Painted(const QIcon &icon)
  {
    // A white 24 by 24 image painted into an offset 20 by 16 rectangle exercises the paint path,
    // not just pixmap().
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, QRect(2, 3, 20, 16));
    return image;
  }

  static QImage Drawn(const QIcon &icon, int size, QIcon::Mode mode = QIcon::Normal, qreal ratio = 1.0)
  {
    // Converted to one format so the two images compare pixel by pixel.
    return icon.pixmap(QSize(size, size), ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
  }

private slots:
  // An icon asked for now and drawn later is the base style's icon, with or without a plain option.
  void deferredIconsDrawAsTheBaseStyle_data()
  {
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("withOption");
    QTest::newRow("tool bar overflow, with option") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
    // The same pixmap as the row above, asked for without an option.
    QTest::newRow("menu bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
    QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning) << false;
    QTest::newRow("close") << int(QStyle::SP_DialogCloseButton) << false;
  }
  void deferredIconsDrawAsTheBaseStyle()
  {
    QFETCH(int, which);
    QFETCH(bool, withOption);
    TProgramStyle style;
    QWidget widget;
    QStyleOption option;
    option.initFrom(&widget);
    const auto pixmap = QStyle::StandardPixmap(which);
    const QStyleOption *given = withOption ? &option : nullptr;
    const QIcon deferred = style.standardIcon(pixmap, given, &widget);
    const QIcon direct = style.baseStyle()->standardIcon(pixmap, given, &widget);
    QCOMPARE(deferred.isNull(), direct.isNull());
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
    for (int size : {16, 32}) {
      QCOMPARE(deferred.actualSize(QSize(size, size)), direct.actualSize(QSize(size, size)));
      QCOMPARE(Drawn(deferred, size), Drawn(direct, size));
      QCOMPARE(Drawn(deferred, size, QIcon::Disabled), Drawn(direct, size, QIcon::Disabled));
      QCOMPARE(Drawn(deferred, size, QIcon::Disabled, 2.0), Drawn(direct, size, QIcon::Disabled, 2.0));
    }
    QCOMPARE(Painted(deferred), Painted(direct));
    // A copy of the icon made before the first drawing draws the same.
    const QIcon copy = style.standardIcon(pixmap, given, &widget);
    QIcon detached = copy;
    // Detaching gives the copy its own icon data before the first drawing.
    detached.detach();
    QCOMPARE(Drawn(detached, 16), Drawn(direct, 16));
  }

  // The widget an icon was asked for may be gone when it is first drawn.
  void iconOutlivesItsWidget()
  {
    TProgramStyle style;
    auto widget = std::make_unique<QWidget>();
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, nullptr, widget.get());
    // The widget is destroyed before the icon is first drawn.
    widget.reset();
    const QIcon direct = style.baseStyle()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
    QCOMPARE(Drawn(icon, 16), Drawn(direct, 16));
  }
};

QTEST_MAIN(TestProgramStyle)
#include "test_programstyle.moc"
