/*
 * Reads a ZIP archive from its end: finds the end record in the file's tail, parses the central
 * directory into a list of entries, and then, in archive order, checks each entry against the
 * limits, unpacks it with Entpacke and hands it to the caller's function. Entpacke finds the
 * entry's data through its local header, copies stored data or inflates raw deflate into a buffer
 * of the declared size, and checks the unpacked length and the CRC-32. Every failure ends reading
 * with a German sentence; entries handed out before it stay handed out.
 */
#include "Unit_Import_Zip.h"

#include "Unit_Import_Daten.h"

#include <QFile>
#include <QFileInfo>
#include <zlib.h>

namespace {
// Little-endian reads byte by byte, independent of alignment and host byte order.
quint32 U16(const char *p)
{
  const auto *u = reinterpret_cast<const unsigned char *>(p);
  return quint32(u[0]) | (quint32(u[1]) << 8);
}
quint32 U32(const char *p)
{
  const auto *u = reinterpret_cast<const unsigned char *>(p);
  return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

// One file entry as the central directory describes it; Lokal is the offset of its local header.
struct TEintrag {
  QString Name;
  quint32 Methode = 0;
  quint32 Flags = 0;
  quint32 Crc = 0;
  qint64 Gepackt = 0;
  qint64 Entpackt = 0;
  qint64 Lokal = 0;
};

// Unpacks one entry; a German sentence on failure.
QString Entpacke(QFile &f, const TEintrag &e, qint64 grenze, QByteArray &out)
{
  const QString name = e.Name;
  if (!f.seek(e.Lokal))
    return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist beschädigt.").arg(name);
  const QByteArray kopf = f.read(30);
  if (kopf.size() != 30 || U32(kopf.constData()) != 0x04034b50)
    return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist beschädigt.").arg(name);
  // The data follows the 30-byte local header plus that header's own name and extra lengths, which
  // may differ from the central directory's and so are read here.
  const qint64 daten = e.Lokal + 30 + U16(kopf.constData() + 26) + U16(kopf.constData() + 28);
  // The packed bytes must lie inside the file before anything is read.
  if (daten + e.Gepackt > f.size() || !f.seek(daten))
    return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist unvollständig.").arg(name);
  out.clear();
  if (e.Methode == 0) {
    out = f.read(e.Gepackt);
    if (out.size() != e.Gepackt)
      return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist unvollständig.").arg(name);
  } else {
    // Negative window bits select raw deflate without a zlib header, the form ZIP entries use.
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
      return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv kann nicht entpackt werden.").arg(name);
    // Sized by the declared unpacked size, capped at grenze; the size check after the loop rejects
    // any stream that ends short of the declared size.
    out.resize(qsizetype(std::min<qint64>(e.Entpackt, grenze)));
    qint64 rest = e.Gepackt;
    int rc = Z_OK;
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    char puffer[64 * 1024];
    while (rc != Z_STREAM_END) {
      if (z.avail_in == 0) {
        // Input that runs out before the stream end leaves rc short of Z_STREAM_END, which is
        // reported as incomplete below.
        if (rest <= 0)
          break;
        const qint64 n = f.read(puffer, std::min<qint64>(rest, sizeof(puffer)));
        if (n <= 0)
          break;
        rest -= n;
        z.next_in = reinterpret_cast<Bytef *>(puffer);
        z.avail_in = uInt(n);
      }
      // The buffer is full but the stream has not ended: inflate gets one spare byte, and if it
      // fills that byte the data is longer than declared.
      if (z.avail_out == 0) {
        // More than the archive said: a lie that would unpack without end.
        unsigned char probe;
        z.next_out = &probe;
        z.avail_out = 1;
        rc = inflate(&z, Z_NO_FLUSH);
        if (z.avail_out == 0) {
          inflateEnd(&z);
          return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist größer als angegeben oder erlaubt.").arg(name);
        }
        continue;
      }
      rc = inflate(&z, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END) {
        inflateEnd(&z);
        return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist beschädigt.").arg(name);
      }
    }
    const qint64 erhalten = qint64(z.total_out);
    inflateEnd(&z);
    // Both the stream end and exactly the declared size are needed.
    if (rc != Z_STREAM_END || erhalten != e.Entpackt)
      return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist unvollständig.").arg(name);
  }
  // The CRC-32 is checked over the unpacked bytes for stored and deflated entries alike.
  if (crc32(0, reinterpret_cast<const Bytef *>(out.constData()), uInt(out.size())) != e.Crc)
    return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist beschädigt (Prüfsumme).").arg(name);
  return QString();
}
}  // namespace

QString LeseZipArchiv(const QString &pfad,
                      const std::function<bool(const QString &name, const QByteArray &inhalt)> &jeEintrag,
                      const TZipGrenzen &grenzen)
{
  const QString archiv = QFileInfo(pfad).fileName();
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly))
    return QStringLiteral("Das ZIP-Archiv „%1“ kann nicht gelesen werden: %2").arg(archiv, f.errorString());
  const QString kaputt = QStringLiteral("Das ZIP-Archiv „%1“ ist beschädigt.").arg(archiv);
  // The end record sits in the last 64 KB plus its own 22 bytes (the comment may fill the rest).
  const qint64 groesse = f.size();
  // The end record is 22 bytes plus a comment of at most 65535, so only that tail is searched; a
  // 1000-byte file is searched from 0.
  const qint64 von = std::max<qint64>(0, groesse - (22 + 65535));
  f.seek(von);
  const QByteArray ende = f.read(groesse - von);
  qsizetype pos = -1;
  // Scans backwards from the last position where 22 bytes fit, so the signature nearest the end
  // wins; a file shorter than 22 bytes finds none.
  for (qsizetype i = ende.size() - 22; i >= 0; --i)
    if (U32(ende.constData() + i) == 0x06054b50) {
      pos = i;
      break;
    }
  if (pos < 0)
    return kaputt;
  const char *eocd = ende.constData() + pos;
  const quint32 anzahl = U16(eocd + 10);
  const qint64 cdGroesse = U32(eocd + 12);
  const qint64 cdStart = U32(eocd + 16);
  // These all-ones values mean the real values are kept in ZIP64 records, which this reader does
  // not parse.
  if (anzahl == 0xFFFF || cdStart == 0xFFFFFFFF)
    return QStringLiteral("Das ZIP-Archiv „%1“ ist im ZIP64-Format; das wird nicht gelesen.").arg(archiv);
  if (int(anzahl) > grenzen.EintraegeMax)
    return QStringLiteral("Das ZIP-Archiv „%1“ hat mehr als %2 Einträge.").arg(archiv).arg(grenzen.EintraegeMax);
  // The whole central directory must lie within the file.
  if (cdStart + cdGroesse > groesse || !f.seek(cdStart))
    return kaputt;
  const QByteArray cd = f.read(cdGroesse);
  QList<TEintrag> eintraege;
  qsizetype p = 0;
  // Each central header is 46 fixed bytes followed by name, extra field and comment; p steps past
  // all four.
  for (quint32 i = 0; i < anzahl; ++i) {
    if (p + 46 > cd.size() || U32(cd.constData() + p) != 0x02014b50)
      return kaputt;
    const char *h = cd.constData() + p;
    TEintrag e;
    e.Flags = U16(h + 8);
    e.Methode = U16(h + 10);
    e.Crc = U32(h + 16);
    e.Gepackt = U32(h + 20);
    e.Entpackt = U32(h + 24);
    const quint32 nameLen = U16(h + 28), extraLen = U16(h + 30), kommentarLen = U16(h + 32);
    e.Lokal = U32(h + 42);
    if (p + 46 + nameLen > cd.size())
      return kaputt;
    const QByteArray rohName = cd.mid(p + 46, nameLen);
    // Flag bit 0x800 marks a UTF-8 name; other names go through DekodiereZeile.
    e.Name = (e.Flags & 0x800) ? QString::fromUtf8(rohName) : DekodiereZeile(rohName.constData(), rohName.size());
    p += 46 + nameLen + extraLen + kommentarLen;
    // Folders, whose names end in '/', are skipped before the ZIP64 check.
    if (e.Name.endsWith(QLatin1Char('/')))
      continue;
    if (e.Gepackt == 0xFFFFFFFF || e.Entpackt == 0xFFFFFFFF || e.Lokal == 0xFFFFFFFF)
      return QStringLiteral("Das ZIP-Archiv „%1“ ist im ZIP64-Format; das wird nicht gelesen.").arg(archiv);
    eintraege.append(e);
  }
  qint64 gesamt = 0;
  // Limits are checked entry by entry while unpacking, so entries before a failing one have
  // already been handed out.
  for (const TEintrag &e : eintraege) {
    if (e.Flags & 0x1)
      return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist verschlüsselt.").arg(e.Name);
    if (e.Methode != 0 && e.Methode != 8)
      return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist mit einem unbekannten Verfahren gepackt.").arg(e.Name);
    if (e.Entpackt > grenzen.EintragMax)
      return QStringLiteral("Der Eintrag „%1“ im ZIP-Archiv ist größer als %2 MB.")
        .arg(e.Name)
        .arg(grenzen.EintragMax / (1024 * 1024));
    gesamt += e.Entpackt;
    // Running total of declared sizes: with a 200 MB limit, four entries of 60 MB stop at the
    // fourth, after three have been handed out.
    if (gesamt > grenzen.GesamtMax)
      return QStringLiteral("Das ZIP-Archiv „%1“ ist entpackt größer als %2 MB.")
        .arg(archiv)
        .arg(grenzen.GesamtMax / (1024 * 1024));
    // A stored entry must declare equal packed and unpacked sizes.
    if (e.Methode == 0 && e.Gepackt != e.Entpackt)
      return kaputt;
    QByteArray inhalt;
    const QString fehler = Entpacke(f, e, grenzen.EintragMax, inhalt);
    if (!fehler.isEmpty())
      return fehler;
    // A false return from the caller ends reading with an empty result, as after the last entry.
    if (!jeEintrag(e.Name, inhalt))
      break;
  }
  return QString();
}
