/*
 * Writes a 10×10 SVG whose right half is a red rectangle and loads it through SvgIcon. For 16, 24
 * and 48 pixels it checks the pixmap size, that the pixel at three quarters of the width is red,
 * that the one at a quarter is fully transparent, and that the disabled pixmap's red pixel is less
 * than half opaque. For size 16 the pixels checked are (12, 8) and (4, 8).
 */
#include "KSW_DrawnIcon.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Tool-bar pictures from SVG files, drawn at the size asked for.
class TestSvgIcon : public QObject {
  Q_OBJECT
private slots:
  void drawnAtEachSizeAndPaleWhenDisabled()
  {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quadrat.svg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<rect x='5' y='0' width='5' height='10' fill='#FF0000'/></svg>");
    f.close();
    const QIcon icon = SvgIcon(path);
    for (const int size : {16, 24, 48}) {
      const QImage normal = icon.pixmap(QSize(size, size), 1.0).toImage();
      QCOMPARE(normal.size(), QSize(size, size));
      // The right half is red, the left half stays transparent.
      QCOMPARE(normal.pixelColor(size * 3 / 4, size / 2), QColor(Qt::red));
      QCOMPARE(normal.pixelColor(size / 4, size / 2).alpha(), 0);
      const QImage pale = icon.pixmap(QSize(size, size), 1.0, QIcon::Disabled).toImage();
      QVERIFY(pale.pixelColor(size * 3 / 4, size / 2).alpha() < 128);
    }
  }
};

QTEST_MAIN(TestSvgIcon)
#include "test_svgicon.moc"
