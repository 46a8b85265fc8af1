/*
 * Builds import test input in memory: a CAMT.053 statement, a CAMT.052 account report and an MT940
 * file, plus helpers that write bytes to a temporary file and render parsed rows as comparable
 * strings. BaueZip is a small ZIP writer: for each part it writes a local header followed by the
 * data and keeps a matching central-directory entry aside, then appends the directory and an end
 * record pointing back at it. Parts can be deflated or stored, and a part can claim a false
 * uncompressed size.
 */
#pragma once
// Small bank files for the import tests, written from the public descriptions of the formats, and a
// ZIP writer to pack them the way banks deliver several statements.

#include "Unit_Func_CSV.h"
#include "Unit_Import_Daten.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <zlib.h>

// Thin wrapper so samples that need a single-byte encoding can be written from a QString.
inline QByteArray Cp1252(const QString &text)
{
  return ToWindows1252(text);
}

// Returns the full path of the written file; a failed open or a short write aborts the whole run
// with qFatal, so no test ever reads a half-written sample.
inline QString SchreibeDatei(const QTemporaryDir &dir, const QString &name, const QByteArray &inhalt)
{
  const QString pfad = dir.filePath(name);
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
    qFatal("cannot write %s", qPrintable(pfad));
  return pfad;
}

// The rows as "yyyy-MM-dd|cent|text", a faulty one as "!<reason>".
inline QStringList ZeilenText(const TImportDaten &d)
{
  QStringList out;
  for (const TImportZeile &z : d.Zeilen)
    out << (z.Fehler.isEmpty() ? QStringLiteral("%1|%2|%3").arg(z.Datum.toString(Qt::ISODate)).arg(z.Cent).arg(z.Text)
                               : QLatin1Char('!') + z.Fehler);
  return out;
}

// One archive member; Packen chooses deflate (method 8) or stored (method 0), and AngabeEntpackt
// stays -1 to write the true uncompressed size.
struct TZipTeil {
  QString Name;
  QByteArray Inhalt;
  bool Packen = true;
  qint64 AngabeEntpackt = -1;  // a size the archive claims instead of the true one
};

inline QByteArray BaueZip(const QList<TZipTeil> &teile)
{
  // ZIP fields are little-endian: u16 writes the low byte first and u32 writes two u16 halves, low
  // half first, so 0x04034b50 becomes the bytes 50 4b 03 04.
  auto u16 = [](QByteArray &b, quint32 v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
  auto u32 = [&](QByteArray &b, quint32 v) {
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
  };
  QByteArray archiv, verzeichnis;
  for (const TZipTeil &t : teile) {
    QByteArray daten = t.Inhalt;
    if (t.Packen) {
      z_stream z{};
      // Negative window bits give raw deflate without zlib header or trailer, which is what ZIP
      // method 8 stores.
      deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
      // deflateBound gives an upper limit for the packed size, so one deflate call with Z_FINISH
      // fits and the buffer is then cut to total_out.
      daten.resize(qsizetype(deflateBound(&z, uLong(t.Inhalt.size()))));
      z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(t.Inhalt.constData()));
      z.avail_in = uInt(t.Inhalt.size());
      z.next_out = reinterpret_cast<Bytef *>(daten.data());
      z.avail_out = uInt(daten.size());
      deflate(&z, Z_FINISH);
      daten.resize(qsizetype(z.total_out));
      deflateEnd(&z);
    }
    // The CRC is taken over the unpacked content, as ZIP requires, whether or not the part is
    // packed.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(t.Inhalt.constData()), uInt(t.Inhalt.size())));
    const quint32 entpackt = quint32(t.AngabeEntpackt >= 0 ? t.AngabeEntpackt : t.Inhalt.size());
    const QByteArray name = t.Name.toUtf8();
    // The offset of this part's local header, taken before anything is appended, is what its
    // directory entry later points to.
    const quint32 lokal = quint32(archiv.size());
    // From "flags" to the name's length the local header and the directory entry are the same.
    auto gemeinsam = [&](QByteArray &b) {
      // Flag bit 11 marks the name as UTF-8, matching the toUtf8 conversion of the name above; the
      // zero after the method is the file time and date.
      u16(b, 0x800);
      u16(b, t.Packen ? 8 : 0);
      u32(b, 0);
      u32(b, crc);
      u32(b, quint32(daten.size()));
      u32(b, entpackt);
      u16(b, quint32(name.size()));
    };
    // Local header: signature, version needed 20, the shared fields, an empty extra field, then
    // the name and the data.
    u32(archiv, 0x04034b50);
    u16(archiv, 20);
    gemeinsam(archiv);
    u16(archiv, 0);
    archiv += name + daten;
    // Central-directory entry: signature, version made by and version needed, the shared fields,
    // then empty extra and comment lengths, disk 0, zero attributes and the local header offset.
    u32(verzeichnis, 0x02014b50);
    u16(verzeichnis, 20);
    u16(verzeichnis, 20);
    gemeinsam(verzeichnis);
    u16(verzeichnis, 0);
    u16(verzeichnis, 0);
    u16(verzeichnis, 0);
    u16(verzeichnis, 0);
    u32(verzeichnis, 0);
    u32(verzeichnis, lokal);
    verzeichnis += name;
  }
  // The directory starts where the last part's data ends; the end record stores this offset and
  // the directory's size.
  const quint32 start = quint32(archiv.size());
  archiv += verzeichnis;
  u32(archiv, 0x06054b50);
  u16(archiv, 0);
  u16(archiv, 0);
  // Entry counts are 16 bits and sizes and offsets 32 bits, with no ZIP64 record, so archives stay
  // under 65536 parts and 4 GiB.
  u16(archiv, quint32(teile.size()));
  u16(archiv, quint32(teile.size()));
  u32(archiv, quint32(verzeichnis.size()));
  u32(archiv, start);
  u16(archiv, 0);
  return archiv;
}

// --- The samples ---

inline QByteArray Camt053()
{
  // Three entries: a booked debit with two unstructured remittance lines, a booked credit whose
  // booking date is a date-time with offset, and a pending entry; readCheckWrite gets two rows
  // from this sample, so the pending one yields none.
  return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.08">
 <BkToCstmrStmt>
  <GrpHdr><MsgId>M1</MsgId><CreDtTm>2026-03-10T10:00:00</CreDtTm></GrpHdr>
  <Stmt>
   <Id>S1</Id>
   <FrToDt><FrDtTm>2026-03-01T00:00:00</FrDtTm><ToDtTm>2026-03-10T23:59:59</ToDtTm></FrToDt>
   <Acct><Id><IBAN>DE02120300000000202051</IBAN></Id></Acct>
   <Bal><Tp><CdOrPrtry><Cd>PRCD</Cd></CdOrPrtry></Tp><Amt Ccy="EUR">100.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2026-02-28</Dt></Dt></Bal>
   <Ntry>
    <Amt Ccy="EUR">84.50</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts>
    <BookgDt><Dt>2026-03-02</Dt></BookgDt><ValDt><Dt>2026-03-03</Dt></ValDt>
    <NtryDtls><TxDtls><RltdPties>
     <Dbtr><Pty><Nm>Erika Mustermann</Nm></Pty></Dbtr>
     <Cdtr><Pty><Nm>Stadtwerke Köln</Nm></Pty></Cdtr>
    </RltdPties><RmtInf><Ustrd>Strom März</Ustrd><Ustrd>Kunde 4711</Ustrd></RmtInf></TxDtls></NtryDtls>
   </Ntry>
   <Ntry>
    <Amt Ccy="EUR">2450</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts>
    <BookgDt><DtTm>2026-03-05T08:00:00+01:00</DtTm></BookgDt>
    <NtryDtls><TxDtls><RltdPties><Dbtr><Pty><Nm>Muster GmbH</Nm></Pty></Dbtr></RltdPties></TxDtls></NtryDtls>
    <AddtlNtryInf>Gehalt 03/2026</AddtlNtryInf>
   </Ntry>
   <Ntry>
    <Amt Ccy="EUR">9.99</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts><Cd>PDNG</Cd></Sts>
    <BookgDt><Dt>2026-03-10</Dt></BookgDt><AddtlNtryInf>vorgemerkt</AddtlNtryInf>
   </Ntry>
  </Stmt>
 </BkToCstmrStmt>
</Document>
)")
    .toUtf8();
}

inline QByteArray Camt052()
{
  // An older schema version: the status is plain text in Sts rather than a nested code, and party
  // names sit directly under Dbtr and Cdtr without a Pty element.
  return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.052.001.02" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
 <BkToCstmrAcctRpt>
  <Rpt>
   <Acct><Id><IBAN>DE89370400440532013000</IBAN></Id></Acct>
   <Ntry>
    <Amt Ccy="EUR">12.30</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts>
    <BookgDt><Dt>2026-04-01</Dt></BookgDt>
    <NtryDtls><TxDtls><RltdPties><Cdtr><Nm>Bäckerei Schmidt</Nm></Cdtr></RltdPties>
    <RmtInf><Ustrd>EREF+E1 SVWZ+Brötchen</Ustrd></RmtInf></TxDtls></NtryDtls>
   </Ntry>
   <Ntry>
    <Amt Ccy="EUR">50.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>
    <BookgDt><Dt>2026-04-03</Dt></BookgDt>
    <NtryDtls><TxDtls><RltdPties><Dbtr><Nm>Oma Gerda</Nm></Dbtr><Cdtr><Nm>Erika Mustermann</Nm></Cdtr></RltdPties>
    <RmtInf><Ustrd>Geburtstag</Ustrd></RmtInf></TxDtls></NtryDtls>
   </Ntry>
  </Rpt>
 </BkToCstmrAcctRpt>
</Document>
)")
    .toUtf8();
}

inline QByteArray Mt940()
{
  // Lines end in CRLF and the text bytes are single-byte encoded; the :61: lines come with and
  // without the four-digit entry date, and the last :86: continues on a second line.
  return QByteArray(":20:STARTUMSE\r\n"
                    ":25:DE02120300000000202051\r\n"
                    ":28C:00001/001\r\n"
                    ":60F:C260301EUR1000,00\r\n"
                    ":61:2603020302DR84,50NDDTNONREF\r\n"
                    ":86:105?00FOLGELASTSCHRIFT?10931?20EREF+NOTPROVIDED?21SVWZ+Strom M\xE4rz Kunde 47\r\n"
                    "?2211?32Stadtwerke K\xF6ln\r\n"
                    ":61:260305C2450,00NTRFNONREF\r\n"
                    ":86:166?00GUTSCHRIFT?20Gehalt 03/2026?32Muster GmbH\r\n"
                    ":61:2512311231D10,00NMSCNONREF\r\n"
                    ":86:Kontof\xFChrung\r\n"
                    "Dezember\r\n"
                    ":62F:C260310EUR3355,50\r\n"
                    "-\r\n");
}
