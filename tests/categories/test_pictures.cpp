#include "CategoriesFixture.h"
#include "Unit_Kategorien_Bilder.h"

#include <QImageWriter>
#include <QtTest>

namespace {
QString WriteJpeg(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
  const QString path = dir.filePath(name);
  QImageWriter writer(path, "jpeg");
  writer.setQuality(95);
  if (!writer.write(image))
    qFatal("test picture not written");
  return path;
}

QImage Filled(int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(40, 120, 200));
  return image;
}
}  // namespace

class TestPictures : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

private slots:
  void scaledToLongerSide_data()
  {
    QTest::addColumn<QSize>("original");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("landscape 4:3") << QSize(1600, 1200) << QSize(500, 375);
    QTest::newRow("portrait") << QSize(300, 600) << QSize(250, 500);
    QTest::newRow("small is enlarged") << QSize(100, 50) << QSize(500, 250);
    QTest::newRow("square") << QSize(2000, 2000) << QSize(500, 500);
    QTest::newRow("shorter side truncated") << QSize(1000, 333) << QSize(500, 166);
  }

  void scaledToLongerSide()
  {
    QFETCH(QSize, original);
    QFETCH(QSize, expected);
    const QString path = WriteJpeg(dir, QStringLiteral("bild.jpg"), Filled(original.width(), original.height()));
    const QImage loaded = LadeJpegDatei(path);
    QCOMPARE(loaded.size(), expected);

    // Stored through the bound BLOB and read back as a JPEG of the same size.
    TTestBook book;
    QCOMPARE(BildSpeichern(book.Db, "KT000001", BildKodieren(loaded)), TBildSpeichern::Gespeichert);
    const QList<TBildZeile> rows = LadeBildZeilen(book.Db, "KT000001");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).BildID, QStringLiteral("BD000001"));
    QVERIFY(rows.at(0).Beschreibung.isEmpty());
    QVERIFY(rows.at(0).Bild.startsWith("\xFF\xD8\xFF"));
    QCOMPARE(BildDekodieren(rows.at(0).Bild).size(), expected);
  }

  void reductionAveragesAreas()
  {
    // One-pixel black and white columns: averaging gives grey everywhere, sampling would keep
    // black and white pixels.
    QImage stripes(1600, 1200, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
      for (int y = 0; y < stripes.height(); ++y)
        stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    BildSkalieren(stripes, 500, 500);
    QCOMPARE(stripes.size(), QSize(500, 375));
    int lowest = 255, highest = 0;
    for (int x = 0; x < stripes.width(); ++x) {
      const int g = qGray(stripes.pixel(x, 100));
      lowest = qMin(lowest, g);
      highest = qMax(highest, g);
    }
    QVERIFY2(lowest > 80 && highest < 175, qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
  }

  void storedAtQuality90()
  {
    const QImage image = Filled(500, 375);
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    QVERIFY(writer.write(image));
    QCOMPARE(BildKodieren(image), expected);
  }

  void veryLargePictureIsScaledLikeAnyOther()
  {
    // 12000 by 9000 is beyond what the decoder takes at full size by default.
    QImage big(12000, 9000, QImage::Format_Grayscale8);
    big.fill(128);
    const QString path = WriteJpeg(dir, QStringLiteral("gross.jpg"), big);
    big = QImage();
    const QImage loaded = LadeJpegDatei(path);
    QCOMPARE(loaded.size(), QSize(500, 375));
    QVERIFY(qAbs(qGray(loaded.pixel(250, 180)) - 128) < 4);
  }

  void unreadableFilesThrow_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    QFile f(WriteJpeg(dir, QStringLiteral("ganz.jpg"), Filled(400, 300)));
    f.open(QIODevice::ReadOnly);
    const QByteArray jpeg = f.readAll();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Filled(40, 30).save(&buffer, "PNG");
    QTest::newRow("png named jpg") << png;
    QTest::newRow("text") << QByteArray("kein Bild");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << jpeg.left(120);
    QTest::newRow("cut in the middle") << jpeg.left(jpeg.size() / 2);
  }

  void unreadableFilesThrow()
  {
    QFETCH(QByteArray, bytes);
    const QString path = dir.filePath(QStringLiteral("kaputt.jpg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    try {
      LadeJpegDatei(path);
      QFAIL("no error for a file that is no readable JPEG");
    } catch (const std::runtime_error &e) {
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Die Datei \"kaputt.jpg\" ist kein lesbares JPEG-Bild!"));
    }
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, LadeJpegDatei(dir.filePath(QStringLiteral("fehlt.jpg"))));
  }

  void rowsDescriptionAndDeletion()
  {
    TTestBook book;
    QCOMPARE(BildSpeichern(book.Db, "  ", QByteArray("x")), TBildSpeichern::KeineKategorie);
    QCOMPARE(book.Count("tab_bilder"), 0);
    for (int i = 0; i < 3; ++i)
      BildSpeichern(book.Db, "KT000001", QByteArray("jpeg") + QByteArray::number(i));
    BildSpeichern(book.Db, "KT000002", QByteArray("anderes"));
    SpeichereBildBeschreibung(book.Db, "BD000002", "Bild");
    BildLoeschen(book.Db, "BD000001");
    const QList<TBildZeile> rows = LadeBildZeilen(book.Db, "KT000001");
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).BildID, QStringLiteral("BD000002"));
    QCOMPARE(rows.at(0).Beschreibung, QStringLiteral("Bild"));
    QCOMPARE(rows.at(1).Bild, QByteArray("jpeg2"));
    QVERIFY(LadeBildZeilen(book.Db, "").isEmpty());
  }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
