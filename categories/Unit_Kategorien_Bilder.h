#pragma once
// Pictures of a category: reading a JPEG file, scaling, encoding and the rows of tab_bilder.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class Database;

constexpr int BildMaxSeite = 500;
constexpr int BildQualitaet = 90;
constexpr int BildKachelHoehe = 120;
// A tile of a very long, thin picture stops at this width and shows the picture in proportion.
constexpr int BildKachelMaxBreite = 10 * BildKachelHoehe;

struct TBildZeile {
  QString BildID;
  QString Beschreibung;
  QByteArray Bild;  // the stored JPEG bytes
};

// Size of a picture of w by h scaled so that its longer side is aMaxHoehe (portrait or square)
// or aMaxBreite (landscape); the shorter side is truncated to whole pixels, but never below one.
QSize BildSkalierteGroesse(const QSize &size, int aMaxBreite, int aMaxHoehe);
// Scales the picture in place to that size, each target pixel the average of the source area it covers.
void BildSkalieren(QImage &aBild, int aMaxBreite, int aMaxHoehe);

// Reads a JPEG file and scales it to the stored size. A missing file, one that is no regular file
// (a named pipe, a device, a folder) and one that is no readable JPEG throw UserError with
// a German message and the path as its cause; nothing but a regular file is ever opened. Very large pictures (up to the
// format's 65535 on a side) are decoded at a reduced size first, so memory stays bounded.
QImage LadeJpegDatei(const QString &aDatei);
// The picture as JPEG bytes at quality 90.
QByteArray BildKodieren(const QImage &aBild);
// A stored picture, reduced to the stored size when it is larger; a null image when the bytes are
// no JPEG.
QImage BildDekodieren(const QByteArray &aDaten);

enum class TBildSpeichern { Gespeichert, KeineKategorie, KeineID };
// Inserts the encoded picture with an empty description; the JPEG bytes are bound as a BLOB.
TBildSpeichern BildSpeichern(Database &db, const QString &aKategorieID, const QByteArray &aJpeg);

// Pictures of a category in the order they come back (the order of insertion).
QList<TBildZeile> LadeBildZeilen(Database &db, const QString &aKategorieID);
void BildLoeschen(Database &db, const QString &aBildID);
void SpeichereBildBeschreibung(Database &db, const QString &aBildID, const QString &aBeschreibung);
