#include "Unit_Kategorien_Bilder.h"

#include "Unit_Database.h"
#include "Unit_Func_Text.h"
#include "Unit_SQL_Utils.h"
#include "Unit_UserError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {
// Pictures above this many pixels are decoded at a reduced size (the DCT scaling of the decoder),
// so a 12000 by 9000 photo needs no 400 MB bitmap; the final step still averages areas.
constexpr qint64 GrossBildPixel = 16LL * 1000 * 1000;
constexpr int ZwischenSeite = 4 * BildMaxSeite;

// The decoder reduces by at most 1:8 and Qt counts four bytes a pixel for that stage, so even the
// largest JPEG (65535 on a side) needs about 270 MB there. Qt's default limit would refuse a valid
// 60000 by 60000 picture, so the limit is raised for this one read to what it needs.
int ReduzierteDekodierungMB(const QSize &original)
{
  const qint64 w = (qint64(original.width()) + 7) / 8;
  const qint64 h = (qint64(original.height()) + 7) / 8;
  return int((w * h * 4 + (1 << 20) - 1) >> 20) + 1;
}

class TAllocationLimit {
public:
  explicit TAllocationLimit(int mb) : FPrevious(QImageReader::allocationLimit())
  {
    if (FPrevious > 0 && mb > FPrevious)
      QImageReader::setAllocationLimit(mb);
  }
  ~TAllocationLimit() { QImageReader::setAllocationLimit(FPrevious); }
  TAllocationLimit(const TAllocationLimit &) = delete;
  TAllocationLimit &operator=(const TAllocationLimit &) = delete;

private:
  int FPrevious;
};

// The decoder reports a damaged data stream only as a warning; collect those while one file is read.
class TJpegWarnings {
public:
  TJpegWarnings() { FPrevious = qInstallMessageHandler(&TJpegWarnings::Handler); }
  ~TJpegWarnings() { qInstallMessageHandler(FPrevious); }
  static inline bool Damaged = false;

private:
  static inline QtMessageHandler FPrevious = nullptr;
  static void Handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
  {
    if (type == QtWarningMsg && context.category && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0) {
      Damaged = true;
      return;
    }
    if (FPrevious)
      FPrevious(type, context, text);
  }
};

// The message names the file; its full path goes below it and to the log.
[[noreturn]] void Fehler(const QString &text, const QString &datei)
{
  throw UserError(text, datei);
}

[[noreturn]] void KeinJpeg(const QString &datei)
{
  Fehler(QStringLiteral("Die Datei \"%1\" ist kein lesbares JPEG-Bild!").arg(QFileInfo(datei).fileName()), datei);
}

// Opening a named pipe or a device would wait for a writer or read for ever.
void PruefeBildDatei(const QString &datei)
{
  const QFileInfo info(datei);
  if (!info.exists())
    Fehler(QStringLiteral("Die Datei \"%1\" wurde nicht gefunden!").arg(info.fileName()), datei);
  if (!info.isFile())
    Fehler(QStringLiteral("\"%1\" ist keine gewöhnliche Datei und kann nicht als Bild gelesen werden!")
             .arg(info.fileName()),
           datei);
}
}  // namespace

QSize BildSkalierteGroesse(const QSize &size, int aMaxBreite, int aMaxHoehe)
{
  const qint64 w = size.width();
  const qint64 h = size.height();
  if (w <= 0 || h <= 0)
    return QSize();
  // A picture of 65500 by 1 keeps one pixel on its short side rather than none.
  if (h >= w)
    return QSize(int(qMax<qint64>(1, aMaxHoehe * w / h)), aMaxHoehe);
  return QSize(aMaxBreite, int(qMax<qint64>(1, aMaxBreite * h / w)));
}

void BildSkalieren(QImage &aBild, int aMaxBreite, int aMaxHoehe)
{
  const QSize ziel = BildSkalierteGroesse(aBild.size(), aMaxBreite, aMaxHoehe);
  if (ziel.isEmpty())
    return;
  // Qt's smooth scaling averages the covered source area when it reduces a picture.
  aBild = aBild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LadeJpegDatei(const QString &aDatei)
{
  PruefeBildDatei(aDatei);
  TJpegWarnings::Damaged = false;
  QImage bild;
  QSize original;
  {
    TJpegWarnings warnings;
    QImageReader reader(aDatei, "jpeg");
    reader.setAutoDetectImageFormat(false);
    original = reader.size();
    if (!original.isValid() || original.isEmpty())
      KeinJpeg(aDatei);
    const qint64 pixel = qint64(original.width()) * original.height();
    const bool reduziert = pixel > GrossBildPixel;
    if (reduziert) {
      reader.setQuality(100);  // smooth scaling for the rest after the decoder's own reduction
      reader.setScaledSize(BildSkalierteGroesse(original, ZwischenSeite, ZwischenSeite));
    }
    TAllocationLimit limit(reduziert ? ReduzierteDekodierungMB(original) : 0);
    bild = reader.read();
  }
  if (bild.isNull() || TJpegWarnings::Damaged)
    KeinJpeg(aDatei);
  // The stored size follows the file's own proportions, also after a reduced decode.
  const QSize ziel = BildSkalierteGroesse(original, BildMaxSeite, BildMaxSeite);
  if (bild.size() == original)
    BildSkalieren(bild, BildMaxSeite, BildMaxSeite);
  else
    bild = bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return bild;
}

QByteArray BildKodieren(const QImage &aBild)
{
  QByteArray daten;
  QBuffer buffer(&daten);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(BildQualitaet);
  if (!writer.write(aBild))
    throw UserError(QStringLiteral("Das Bild konnte nicht als JPEG gespeichert werden."), writer.errorString());
  return daten;
}

QImage BildDekodieren(const QByteArray &aDaten)
{
  QBuffer buffer;
  buffer.setData(aDaten);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  reader.setAutoDetectImageFormat(false);
  // This program stores nothing larger; a bigger picture in a book made elsewhere is read reduced,
  // so a tile never holds more than a stored picture would.
  const QSize groesse = reader.size();
  if (groesse.width() > BildMaxSeite || groesse.height() > BildMaxSeite)
    reader.setScaledSize(BildSkalierteGroesse(groesse, BildMaxSeite, BildMaxSeite));
  return reader.read();
}

TBildSpeichern BildSpeichern(Database &db, const QString &aKategorieID, const QByteArray &aJpeg)
{
  if (aKategorieID.trimmed().isEmpty())
    return TBildSpeichern::KeineKategorie;
  const QString id = NextID(db, QStringLiteral("BD"), QStringLiteral("tab_bilder"), QStringLiteral("Bild_ID"));
  if (id.isEmpty())
    return TBildSpeichern::KeineID;
  db.Exec(SqlLines({QStringLiteral("INSERT INTO tab_bilder (Bild_ID,Kategorie_ID,Beschreibung,Bild)"),
                    QStringLiteral("VALUES (:Bild_ID"), QStringLiteral(",:Kategorie_ID"),
                    QStringLiteral(",:Beschreibung"), QStringLiteral(",:Bild"), QStringLiteral(")")}),
          {id, aKategorieID, SqlText(QString()), aJpeg});
  return TBildSpeichern::Gespeichert;
}

QList<TBildZeile> LadeBildZeilen(Database &db, const QString &aKategorieID)
{
  QList<TBildZeile> zeilen;
  if (aKategorieID.trimmed().isEmpty())
    return zeilen;
  QSqlQuery q = db.Run(QStringLiteral("SELECT Bild_ID, Beschreibung, Bild FROM tab_bilder WHERE Kategorie_ID=?"),
                       {aKategorieID});
  while (NextRow(q))
    zeilen.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toByteArray()});
  return zeilen;
}

void BildLoeschen(Database &db, const QString &aBildID)
{
  db.Exec(QStringLiteral("DELETE FROM tab_bilder WHERE Bild_ID=?"), {aBildID});
}

void SpeichereBildBeschreibung(Database &db, const QString &aBildID, const QString &aBeschreibung)
{
  if (aBildID.isEmpty())
    return;
  db.Exec(QStringLiteral("UPDATE tab_bilder SET Beschreibung=? WHERE Bild_ID=?"), {SqlText(aBeschreibung), aBildID});
}
