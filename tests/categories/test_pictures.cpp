/*
 * Checks how pictures are loaded from JPEG files, scaled, encoded, decoded and stored as rows per
 * category. LadeJpegDatei reads and scales a file, throwing std::runtime_error with a user-facing
 * message on failure. BildKodieren and BildDekodieren convert between images and stored bytes.
 * BildSpeichern, LadeBildZeilen, SpeichereBildBeschreibung and BildLoeschen manage the rows. The
 * helpers write test JPEGs either through QImageWriter or byte by byte, and the class-wide
 * temporary folder is reused and overwritten across tests.
 */
#include "CategoriesFixture.h"
#include "Unit_Kategorien_Bilder.h"

#include <QImageWriter>
#include <QtTest>
#include <sys/stat.h>

namespace {
// Writes the image at quality 95 and aborts the test through qFatal if writing fails.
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

// Builds one segment: a 0xFF byte, the marker, a two-byte big-endian length that counts itself
// plus the body, then the body. A 65-byte body, for example, gets length 67.
QByteArray Segment(quint8 marker, const QByteArray &body)
{
  const int length = int(body.size()) + 2;
  return QByteArray("\xFF", 1) + char(marker) + char(length >> 8) + char(length & 0xFF) + body;
}

// A valid grey JPEG of any size without encoding its pixels: one component, Huffman tables with a
// single one-bit code each, so every 8x8 block is "DC unchanged, end of block" in two zero bits.
// 60000 by 60000 pixels take 14 MB on disk instead of 3.6 GB in memory.
QByteArray UniformJpeg(int w, int h)
{
  QByteArray quant(1, 0);
  quant += QByteArray(64, 1);
  QByteArray frame;
  frame += char(8);
  // Height and width are each stored in two bytes, so neither may exceed 65535.
  frame += char(h >> 8);
  frame += char(h & 0xFF);
  frame += char(w >> 8);
  frame += char(w & 0xFF);
  frame += QByteArray("\x01\x01\x11\x00", 4);
  QByteArray jpeg("\xFF\xD8", 2);
  jpeg += Segment(0xDB, quant) + Segment(0xC0, frame);
  for (const char tableClass : {char(0x00), char(0x10)}) {
    QByteArray table(1, tableClass);
    QByteArray counts(16, 0);
    counts[0] = 1;
    table += counts + QByteArray(1, 0);
    jpeg += Segment(0xC4, table);
  }
  jpeg += Segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
  // Counts 8x8 blocks with rounding up, at two bits each, rounded up to whole bytes. For 60000 by
  // 60000 that is 7500 × 7500 = 56,250,000 blocks, giving 14,062,500 zero bytes.
  const qint64 blocks = qint64((w + 7) / 8) * ((h + 7) / 8);
  jpeg += QByteArray((blocks * 2 + 7) / 8, 0);
  jpeg += QByteArray("\xFF\xD9", 2);
  return jpeg;
}

// Encodes at the writer's default quality, standing in for pictures stored by other programs.
QByteArray Encoded(const QImage &image)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "jpeg").write(image);
  return bytes;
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
    // The longer side becomes 500 and the shorter side is scaled in proportion and truncated.
    // 1000x333 gives 166.5, which truncates to 166, and smaller pictures are enlarged. For 65500x1
    // the shorter side would truncate to 0, so it is kept at 1 pixel.
    QTest::newRow("landscape 4:3") << QSize(1600, 1200) << QSize(500, 375);
    QTest::newRow("portrait") << QSize(300, 600) << QSize(250, 500);
    QTest::newRow("small is enlarged") << QSize(100, 50) << QSize(500, 250);
    QTest::newRow("square") << QSize(2000, 2000) << QSize(500, 500);
    QTest::newRow("shorter side truncated") << QSize(1000, 333) << QSize(500, 166);
    QTest::newRow("65500 by 1 keeps a pixel") << QSize(65500, 1) << QSize(500, 1);
    QTest::newRow("1 by 65500 keeps a pixel") << QSize(1, 65500) << QSize(1, 500);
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
    // The first stored picture gets BD000001 and starts as a JPEG stream.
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
    // Scales the image in place; 1600x1200 becomes 500x375.
    BildSkalieren(stripes, 500, 500);
    QCOMPARE(stripes.size(), QSize(500, 375));
    int lowest = 255, highest = 0;
    for (int x = 0; x < stripes.width(); ++x) {
      const int g = qGray(stripes.pixel(x, 100));
      lowest = qMin(lowest, g);
      highest = qMax(highest, g);
    }
    // Every pixel of row 100 must lie strictly between 80 and 175.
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
    // The stored bytes must equal, byte for byte, what QImageWriter produces at quality 90.
    QCOMPARE(BildKodieren(image), expected);
  }

  void veryLargePictureIsScaledLikeAnyOther()
  {
    // 12000 by 9000 is beyond what the decoder takes at full size by default.
    QImage big(12000, 9000, QImage::Format_Grayscale8);
    big.fill(128);
    const QString path = WriteJpeg(dir, QStringLiteral("gross.jpg"), big);
    // Releases the large image before loading, so the test does not hold two copies in memory.
    big = QImage();
    const QImage loaded = LadeJpegDatei(path);
    QCOMPARE(loaded.size(), QSize(500, 375));
    QVERIFY(qAbs(qGray(loaded.pixel(250, 180)) - 128) < 4);
  }

  void hugeValidJpegIsDecodedReduced()
  {
    const QString path = dir.filePath(QStringLiteral("riesig.jpg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(UniformJpeg(60000, 60000));
    f.close();
    const QImage loaded = LadeJpegDatei(path);
    // A square picture scales to 500 on both sides; its centre pixel is expected close to grey
    // 128.
    QCOMPARE(loaded.size(), QSize(500, 500));
    QVERIFY(qAbs(qGray(loaded.pixel(250, 250)) - 128) < 4);
  }

  void storedPicturesAreReadAtMostAtTheStoredSize_data()
  {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("as this program stores them") << QSize(500, 375) << QSize(500, 375);
    // 3000x2000 decodes to 500x333, since 2000 × 500 / 3000 = 333.3 truncates to 333. Pictures
    // already 500 wide come back unchanged.
    QTest::newRow("larger, from elsewhere") << QSize(3000, 2000) << QSize(500, 333);
    QTest::newRow("65500 by 1") << QSize(65500, 1) << QSize(500, 1);
  }

  void storedPicturesAreReadAtMostAtTheStoredSize()
  {
    QFETCH(QSize, stored);
    QFETCH(QSize, expected);
    QCOMPARE(BildDekodieren(Encoded(Filled(stored.width(), stored.height()))).size(), expected);
    // Bytes that are no JPEG decode to a null image, not an exception.
    QVERIFY(BildDekodieren(QByteArray("keine JPEG-Daten")).isNull());
  }

  void onlyRegularFilesAreOpened_data()
  {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("named pipe") << "pipe"
                                << "\"pipe.jpg\" ist keine gewöhnliche Datei und kann nicht als Bild gelesen werden!";
    QTest::newRow("folder") << "folder"
                            << "\"ordner.jpg\" ist keine gewöhnliche Datei und kann nicht als Bild gelesen werden!";
    // For pipes and folders the message quotes only the file name; a missing path gets its own
    // "not found" message.
    QTest::newRow("missing") << "missing" << "Die Datei \"fehlt.jpg\" wurde nicht gefunden!";
  }

  void onlyRegularFilesAreOpened()
  {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir own;
    QString path;
    if (kind == "pipe") {
      path = own.filePath(QStringLiteral("pipe.jpg"));
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
      path = own.filePath(QStringLiteral("ordner.jpg"));
      QVERIFY(QDir().mkpath(path));
    } else {
      path = own.filePath(QStringLiteral("fehlt.jpg"));
    }
    // Reaching QFAIL means no exception was thrown; the catch compares the exception's text.
    try {
      LadeJpegDatei(path);
      QFAIL("no error for a path that is no regular file");
    } catch (const std::runtime_error &e) {
      QCOMPARE(QString::fromUtf8(e.what()), message);
    }
  }

  void unreadableFilesThrow_data()
  {
    QTest::addColumn<QByteArray>("bytes");
    // A real JPEG is written first, so the truncated rows below are cut from valid data.
    QFile f(WriteJpeg(dir, QStringLiteral("ganz.jpg"), Filled(400, 300)));
    f.open(QIODevice::ReadOnly);
    const QByteArray jpeg = f.readAll();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Filled(40, 30).save(&buffer, "PNG");
    // PNG data, plain text, an empty file, the first 120 bytes and half a JPEG must all give the
    // same message naming the file.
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
    // A category made only of spaces gives KeineKategorie and writes nothing.
    QCOMPARE(BildSpeichern(book.Db, "  ", QByteArray("x")), TBildSpeichern::KeineKategorie);
    QCOMPARE(book.Count("tab_bilder"), 0);
    // The three pictures of KT000001 get BD000001 to BD000003, and the one of KT000002 gets
    // BD000004.
    for (int i = 0; i < 3; ++i)
      BildSpeichern(book.Db, "KT000001", QByteArray("jpeg") + QByteArray::number(i));
    BildSpeichern(book.Db, "KT000002", QByteArray("anderes"));
    SpeichereBildBeschreibung(book.Db, "BD000002", "Bild");
    BildLoeschen(book.Db, "BD000001");
    const QList<TBildZeile> rows = LadeBildZeilen(book.Db, "KT000001");
    // After BD000001 is deleted, two rows remain in ascending id order: BD000002 with its
    // description, then the bytes "jpeg2".
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).BildID, QStringLiteral("BD000002"));
    QCOMPARE(rows.at(0).Beschreibung, QStringLiteral("Bild"));
    QCOMPARE(rows.at(1).Bild, QByteArray("jpeg2"));
    QVERIFY(LadeBildZeilen(book.Db, "").isEmpty());
  }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
