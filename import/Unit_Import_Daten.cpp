/*
 * Reads bank statement files into one TImportDaten and holds the helpers that turn row fields into
 * amounts, dates and texts. LeseImportDateien checks each path, sniffs its first 8192 bytes with
 * ErkenneDateiArt and passes the open device to LeseInhalt. LeseInhalt records a TImportDatei and
 * calls the CAMT, MT940 or CSV reader, and each ZIP entry goes through the same path from a
 * buffer. TLeseZiel::Neu appends a row, caps the total and widens the date range. TZeilenLeser
 * splits a device into lines in 64 KiB reads, and all of them share one TLeseLauf for progress and
 * cancellation; a cancelled run ends with no rows and Abgebrochen set.
 */
#include "Unit_Import_Daten.h"

#include "Unit_Import_Leser.h"
#include "Unit_Import_Zip.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

// --- Values ---

namespace {
// Only ASCII 0 to 9 count, so other Unicode digits fail; an empty view is false.
bool NurZiffern(QStringView s)
{
  if (s.isEmpty())
    return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

// Digit groups of three after the first group of one to three digits.
bool Gruppiert(QStringView s, QChar trenner)
{
  qsizetype teil = 0;  // digits of the current group
  bool erste = true;
  for (QChar c : s) {
    if (c == trenner) {
      // The first group takes one to three digits and each later one exactly three: "1.234.567"
      // passes, "1234.567" fails at the mark and "1.23" fails at the end; an empty view also
      // fails.
      if (erste ? teil < 1 || teil > 3 : teil != 3)
        return false;
      erste = false;
      teil = 0;
    } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
      return false;
    } else {
      ++teil;
    }
  }
  return erste ? teil >= 1 && teil <= 3 : teil == 3;
}
}  // namespace

// Gives whole cents, or false with a German reason in grund. Spaces and no-break spaces are
// dropped first, so "- 1.234,56" becomes "-1.234,56": komma 5 and punkt 1 make the comma the
// decimal mark, "1.234" passes as grouped, 1234 becomes 123400, adding 56 gives 123456, and the
// result is -123456.
bool LeseBetrag(const QString &text, qint64 &cent, QString &grund)
{
  QString s = text.trimmed();
  s.remove(QChar(0x00A0));
  s.remove(QLatin1Char(' '));
  if (s.isEmpty()) {
    grund = QStringLiteral("Der Betrag fehlt.");
    return false;
  }
  // Only built when needed: this runs for every row of a file.
  const auto zitat = [&text] { return QStringLiteral("Der Betrag „%1“ ist keine Zahl.").arg(text.trimmed().left(40)); };
  bool negativ = false;
  // A leading "+" is accepted as positive; a second sign, as in "--5", is left in ganz and fails
  // the digit check.
  if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
    negativ = s.at(0) == QLatin1Char('-');
    s.remove(0, 1);
  } else if (s.endsWith(QLatin1Char('-'))) {
    // Some banks put the minus behind the number.
    negativ = true;
    s.chop(1);
  }
  if (s.isEmpty()) {
    grund = zitat();
    return false;
  }
  const qsizetype komma = s.lastIndexOf(QLatin1Char(','));
  const qsizetype punkt = s.lastIndexOf(QLatin1Char('.'));
  QStringView ganz(s), bruch;
  QChar gruppe;
  // "1,234.56" works the same way with the marks swapped: the point is later, so it is decimal and
  // the comma groups.
  if (komma >= 0 && punkt >= 0) {
    // Both: the later one is the decimal mark, the other groups thousands.
    const qsizetype dez = std::max(komma, punkt);
    ganz = QStringView(s).left(dez);
    bruch = QStringView(s).mid(dez + 1);
    gruppe = komma > punkt ? QLatin1Char('.') : QLatin1Char(',');
  } else if (komma >= 0) {
    // With commas only, a second comma cannot be read as grouping, so "1,234,567" is rejected.
    if (s.count(QLatin1Char(',')) > 1) {
      grund = zitat();
      return false;
    }
    ganz = QStringView(s).left(komma);
    bruch = QStringView(s).mid(komma + 1);
  } else if (punkt >= 0) {
    // One point with three digits behind it groups thousands, as German files write it; with one or
    // two it is the decimal point of a plain export.
    const qsizetype dahinter = s.size() - punkt - 1;
    if (s.count(QLatin1Char('.')) == 1 && dahinter != 3) {
      ganz = QStringView(s).left(punkt);
      bruch = QStringView(s).mid(punkt + 1);
    } else {
      gruppe = QLatin1Char('.');
    }
  }
  if (!gruppe.isNull()) {
    if (!Gruppiert(ganz, gruppe)) {
      grund = zitat();
      return false;
    }
  } else if (!ganz.isEmpty() && !NurZiffern(ganz)) {
    grund = zitat();
    return false;
  }
  if (!bruch.isEmpty() && !NurZiffern(bruch)) {
    grund = zitat();
    return false;
  }
  // ",5" is allowed and gives 50 cents, but a lone mark such as "," is not.
  if (ganz.isEmpty() && bruch.isEmpty()) {
    grund = zitat();
    return false;
  }
  // "1,234" is read with the comma as decimal mark, so it fails here and does not become 1234.
  if (bruch.size() > 2) {
    grund = QStringLiteral("Der Betrag „%1“ hat mehr als zwei Nachkommastellen.").arg(text.trimmed().left(40));
    return false;
  }
  // The digits are checked above: the value is read without leading zeros and group marks.
  qint64 wert = 0;
  int stellen = 0;
  for (QChar c : ganz) {
    if (c == gruppe)
      continue;
    const int ziffer = c.unicode() - '0';
    if ((stellen > 0 || ziffer != 0) && ++stellen > 13)
      break;
    wert = wert * 10 + ziffer;
  }
  if (stellen > 13) {
    grund = QStringLiteral("Der Betrag „%1“ ist zu groß.").arg(text.trimmed().left(40));
    return false;
  }
  // A single decimal digit counts as tenths: "5,5" gives 500 + 50 = 550 cents.
  wert *= 100;
  if (!bruch.isEmpty())
    wert += (bruch.at(0).unicode() - '0') * 10 + (bruch.size() > 1 ? bruch.at(1).unicode() - '0' : 0);
  cent = negativ ? -wert : wert;
  return true;
}

namespace {
// Digits of s from i up to a stop character; -1 when there are none or more than max.
int Zahl(QStringView s, qsizetype &i, int max)
{
  // Advances i past the digits it reads; i stays where reading stopped, and callers use it to
  // measure each part's length.
  int wert = 0, n = 0;
  while (i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9')) {
    if (++n > max)
      return -1;
    wert = wert * 10 + (s.at(i).unicode() - '0');
    ++i;
  }
  return n == 0 ? -1 : wert;
}
}  // namespace

// Accepts "dd.mm.yyyy" or "d.m.yy" (two-digit years become 20yy, so "5.3.24" is 2024-03-05), and
// "yyyy-mm-dd" with exactly two-digit month and day. Any trailing text fails, and QDate rejects
// days that do not exist, such as 31.02.2024.
bool LeseDatum(const QString &text, QDate &datum, QString &grund)
{
  const QString s = text.trimmed();
  if (s.isEmpty()) {
    grund = QStringLiteral("Das Datum fehlt.");
    return false;
  }
  // dd.mm.yyyy, d.m.yy or yyyy-mm-dd, read by hand: this runs for every row of a file.
  int t = -1, m = -1, j = -1;
  qsizetype i = 0;
  const int erste = Zahl(s, i, 4);
  const qsizetype ersteLaenge = i;
  // i started at 0, so ersteLaenge is the length of the first number; the German form needs a day
  // of at most two digits.
  if (erste >= 0 && i < s.size() && s.at(i) == QLatin1Char('.') && ersteLaenge <= 2) {
    ++i;
    m = Zahl(s, i, 2);
    if (m >= 0 && i < s.size() && s.at(i) == QLatin1Char('.')) {
      ++i;
      const qsizetype vor = i;
      j = Zahl(s, i, 4);
      const qsizetype laenge = i - vor;
      // The year must end the text and have two or four digits; three digits, as in "1.2.202", are
      // rejected.
      if (i != s.size() || (laenge != 2 && laenge != 4))
        j = -1;
      else if (laenge == 2)
        j += 2000;
      t = erste;
    }
  } else if (erste >= 0 && ersteLaenge == 4 && i < s.size() && s.at(i) == QLatin1Char('-')) {
    ++i;
    const qsizetype vorM = i;
    m = Zahl(s, i, 2);
    if (m >= 0 && i - vorM == 2 && i < s.size() && s.at(i) == QLatin1Char('-')) {
      ++i;
      const qsizetype vorT = i;
      t = Zahl(s, i, 2);
      if (i == s.size() && i - vorT == 2)
        j = erste;
    }
  }
  if (j < 0 || t < 0 || m < 0) {
    grund = QStringLiteral("„%1“ ist kein Datum.").arg(s.left(40));
    return false;
  }
  datum = QDate(j, m, t);
  if (!datum.isValid()) {
    grund = QStringLiteral("Das Datum „%1“ gibt es nicht.").arg(s);
    return false;
  }
  return true;
}

// Returns text itself when simplified() would change nothing: no leading or trailing blank and
// only single ASCII spaces between words. A tab, a non-ASCII space or a double space falls back to
// simplified(). blank starts true so that a leading space is caught, and it is still true at the
// end after a trailing space. An empty text is returned as it is.
QString Vereinfacht(const QString &text)
{
  // Most texts are simple already; simplified() would copy them all the same.
  bool blank = true;  // at the start a blank is as wrong as after another one
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u' ' || (u >= u'\t' && u <= u'\r') || (u >= 0x80 && c.isSpace())) {
      if (blank || c != QLatin1Char(' '))
        return text.simplified();
      blank = true;
    } else {
      blank = false;
    }
  }
  return blank && !text.isEmpty() ? text.simplified() : text;
}

// For SEPA purpose fields, keeps the free text before the first marker and the text after each
// SVWZ+ up to the next marker, and drops the other fields. For example, "Abo EREF+X1 SVWZ+Rechnung
// 42" becomes "Abo Rechnung 42". Text without a '+' or without a marker is only simplified.
QString LesbarerZweck(const QString &zweck)
{
  static const QRegularExpression marke(QStringLiteral("(EREF|KREF|MREF|CRED|DEBT|SVWZ|ABWA|ABWE|IBAN|BIC|COAM|OAMT|SQTP|PURP)\\+"));
  if (!zweck.contains(QLatin1Char('+')))
    return Vereinfacht(zweck);
  QRegularExpressionMatchIterator it = marke.globalMatch(zweck);
  if (!it.hasNext())
    return Vereinfacht(zweck);
  QString svwz;
  QString frei = zweck.left(it.peekNext().capturedStart()).simplified();
  QRegularExpressionMatch vorige;
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    // A field's text ends where the next marker starts, so an SVWZ field is copied only once the
    // following match is known; the last field is copied after the loop.
    if (vorige.hasMatch() && vorige.captured(1) == QLatin1String("SVWZ"))
      svwz += zweck.mid(vorige.capturedEnd(), m.capturedStart() - vorige.capturedEnd());
    vorige = m;
  }
  if (vorige.captured(1) == QLatin1String("SVWZ"))
    svwz += zweck.mid(vorige.capturedEnd());
  svwz = svwz.simplified();
  if (frei.isEmpty())
    return svwz;
  return svwz.isEmpty() ? frei : frei + QLatin1Char(' ') + svwz;
}

// Joins counterparty and purpose with ", " unless the purpose already starts with the counterparty
// in any case. With "Stadtwerke" and "STADTWERKE Abschlag", only the purpose is kept. The result
// is cut to BuchungstextMax code units.
QString Buchungstext(const QString &empfaenger, const QString &zweck)
{
  const QString e = Vereinfacht(empfaenger);
  const QString z = Vereinfacht(zweck);
  QString text;
  if (e.isEmpty())
    text = z;
  else if (z.isEmpty() || z.startsWith(e, Qt::CaseInsensitive))
    text = z.isEmpty() ? e : z;
  else
    text = e + QStringLiteral(", ") + z;
  if (text.size() > BuchungstextMax) {
    qsizetype n = BuchungstextMax;
    // Never keep half of a character that takes two code units.
    if (text.at(n - 1).isHighSurrogate())
      --n;
    text.truncate(n);
    text = text.trimmed();
  }
  return text;
}

// Takes the first run of two capitals, two digits and 11 to 30 letters or digits, each optionally
// after one space, and returns it without spaces. "DE12 3456 7890 1234 5678 90" gives
// "DE12345678901234567890".
QString FindeIBAN(const QString &text)
{
  static const QRegularExpression iban(QStringLiteral("\\b([A-Z]{2}\\d{2}(?: ?[A-Z0-9]){11,30})\\b"));
  const QRegularExpressionMatch m = iban.match(text);
  if (!m.hasMatch())
    return QString();
  QString s = m.captured(1);
  s.remove(QLatin1Char(' '));
  return s;
}

// German display form: -123456 cents gives "-1.234,56"; points are inserted every three digits
// counted from the right.
QString BetragAnzeige(qint64 cent)
{
  const qint64 a = cent < 0 ? -cent : cent;
  QString ganz = QString::number(a / 100);
  for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
    ganz.insert(i, QLatin1Char('.'));
  return (cent < 0 ? QStringLiteral("-") : QString()) + ganz + QLatin1Char(',')
         + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Plain form without grouping, using a decimal point: -123456 gives "-1234.56" and 5 gives "0.05".
QString BetragGespeichertAus(qint64 cent)
{
  const qint64 a = cent < 0 ? -cent : cent;
  return (cent < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
         + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// CAMT files number entries and the others number lines. With a Datei index outside Dateien, only
// the place is returned, without a file name.
QString ZeilenOrt(const TImportDaten &daten, const TImportZeile &zeile)
{
  const bool gueltig = zeile.Datei >= 0 && zeile.Datei < daten.Dateien.size();
  const QString datei = gueltig ? daten.Dateien.at(zeile.Datei).Name : QString();
  const bool xml = gueltig && daten.Dateien.at(zeile.Datei).Format.startsWith(QLatin1String("CAMT"));
  const QString ort = (xml ? QStringLiteral("Eintrag %1") : QStringLiteral("Zeile %1")).arg(zeile.Zeile);
  return datei.isEmpty() ? ort : datei + QStringLiteral(", ") + ort;
}

QString StatusText(const TImportZeile &zeile)
{
  switch (zeile.Status) {
  case TZeilenStatus::Neu: return QStringLiteral("neu");
  case TZeilenStatus::Doppelt:
    // An empty DoppeltMit or this exact phrase means a match in the existing book; any other value
    // names the earlier row of this import.
    if (zeile.DoppeltMit.isEmpty() || zeile.DoppeltMit == QStringLiteral("im Vermögensbuch"))
      return QStringLiteral("bereits im Vermögensbuch");
    return QStringLiteral("doppelt in diesem Import (wie %1)").arg(zeile.DoppeltMit);
  case TZeilenStatus::Fehlerhaft: return QStringLiteral("fehlerhaft: ") + zeile.Fehler;
  }
  return QString();
}

// First tries pure ASCII, then valid UTF-8, and otherwise maps each byte to one character as
// Windows-1252, so the result has as many characters as there are bytes. The bytes 0x80 to 0x9F go
// through the table, and all other bytes keep their Latin-1 value.
QString DekodiereZeile(const char *data, qsizetype size)
{
  bool ascii = true;
  for (qsizetype i = 0; i < size; ++i)
    if (static_cast<unsigned char>(data[i]) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii)
    return QString::fromLatin1(data, size);
  if (QByteArrayView(data, size).isValidUtf8())
    return QString::fromUtf8(data, size);
  QString s;
  // Windows-1252: Latin-1 except for the printable characters it puts at 0x80 to 0x9F.
  static const char16_t hoch[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  s.resize(size);
  QChar *out = s.data();
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    out[i] = c >= 0x80 && c < 0xA0 ? QChar(hoch[c - 0x80]) : QChar(c);
  }
  return s;
}

// --- Shared reading ---

bool TLeseLauf::Melde(qint64 inDatei)
{
  // The shown position is clamped to FGesamt, since the base plus the position in the current file
  // can go past the total counted beforehand. The result is FGestoppt, which this method only ever
  // sets.
  if (FOpt.Fortschritt)
    FOpt.Fortschritt(std::min(FBasis + inDatei, FGesamt), FGesamt);
  if (FOpt.Abbruch && FOpt.Abbruch->load())
    FGestoppt = true;
  return FGestoppt;
}

bool TLeseZiel::Neu(TImportZeile &zeile)
{
  // After the limit, every further row returns false, and the message keeps the line number of the
  // first refused row because it is only written while Fehler is empty.
  if (Daten.Zeilen.size() >= ImportZeilenMax) {
    if (D().Fehler.isEmpty())
      D().Fehler = QStringLiteral("Ab Zeile %1 wurde nicht weitergelesen: ein Import nimmt höchstens %2 Buchungen auf.")
                     .arg(zeile.Zeile)
                     .arg(ImportZeilenMax);
    return false;
  }
  zeile.Datei = Datei;
  if (!zeile.Fehler.isEmpty())
    zeile.Status = TZeilenStatus::Fehlerhaft;
  Daten.Zeilen.append(zeile);
  ++D().Anzahl;
  // Rows without a valid date are counted but leave Von and Bis unchanged.
  if (zeile.Datum.isValid()) {
    if (!D().Von.isValid() || zeile.Datum < D().Von)
      D().Von = zeile.Datum;
    if (!D().Bis.isValid() || zeile.Datum > D().Bis)
      D().Bis = zeile.Datum;
  }
  return true;
}

TZeilenLeser::TZeilenLeser(QIODevice &dev, TLeseLauf &lauf, qsizetype maxLaenge)
  : FDev(dev), FLauf(lauf), FMax(maxLaenge)
{
}

// Drops the bytes already handed out, then appends up to 64 KiB. A read error (n < 0) counts as
// the end. A cancel reported by Melde returns false even when bytes were read; they stay in the
// buffer but are not handed out.
bool TZeilenLeser::Fuelle()
{
  if (FEnde || FLauf.Gestoppt())
    return false;
  if (FPos > 0) {
    FPuffer.remove(0, FPos);
    FPos = 0;
  }
  const qsizetype alt = FPuffer.size();
  FPuffer.resize(alt + 64 * 1024);
  const qint64 n = FDev.read(FPuffer.data() + alt, 64 * 1024);
  FPuffer.resize(alt + std::max<qint64>(n, 0));
  if (n <= 0)
    FEnde = true;
  if (FLauf.Melde(FDev.pos()))
    return false;
  return n > 0;
}

// Hands out the next line without "\n" or a trailing "\r", and counts it in FNummer. A line longer
// than FMax bytes is cut to its first FMax bytes, FZuLang is set and the rest is skipped: with
// FMax 4, "abcdefg\n" gives "abcd". A last line without "\n" is still returned. Returns false at
// the end or once stopped.
bool TZeilenLeser::Naechste(QByteArray &zeile)
{
  FZuLang = false;
  for (;;) {
    const qsizetype nl = FPuffer.indexOf('\n', FPos);
    // The length is checked before the "\r" is removed, so a "\r" counts toward FMax.
    if (nl >= 0 && nl - FPos <= FMax) {
      qsizetype ende = nl;
      if (ende > FPos && FPuffer.at(ende - 1) == '\r')
        --ende;
      zeile = FPuffer.mid(FPos, ende - FPos);
      FPos = nl + 1;
      ++FNummer;
      return true;
    }
    // Only more than FMax waiting bytes without a newline make a line too long; fewer bytes mean
    // more must be read.
    if (FPuffer.size() - FPos > FMax) {
      // Too long: hand out the start and skip to the line's end.
      zeile = FPuffer.mid(FPos, FMax);
      FZuLang = true;
      ++FNummer;
      for (;;) {
        const qsizetype ende = FPuffer.indexOf('\n', FPos);
        if (ende >= 0) {
          FPos = ende + 1;
          break;
        }
        FPos = FPuffer.size();
        if (!Fuelle())
          break;
      }
      return true;
    }
    if (!Fuelle()) {
      // The end without a trailing newline leaves FPos below size, so the buffer is non-empty and
      // at(ende - 1) is in range.
      if (FLauf.Gestoppt() || FPos >= FPuffer.size())
        return false;
      qsizetype ende = FPuffer.size();
      if (FPuffer.at(ende - 1) == '\r')
        --ende;
      zeile = FPuffer.mid(FPos, ende - FPos);
      FPos = FPuffer.size();
      ++FNummer;
      return true;
    }
  }
}

// A UTF-8 BOM is skipped before the magic bytes for PDF and ZIP are checked. A NUL byte means
// binary, a leading '<' means XML, and ":20:" in one of the first 10 lines means MT940. More
// control bytes than one per hundred (3 in 200 bytes) mean binary, while 2 still pass as CSV.
TDateiArt ErkenneDateiArt(const QByteArray &anfang, bool ganzeDatei)
{
  QByteArrayView s(anfang);
  if (s.startsWith("\xEF\xBB\xBF"))
    s = s.sliced(3);
  if (s.startsWith("%PDF"))
    return TDateiArt::PDF;
  if (s.startsWith("PK\x03\x04") || s.startsWith("PK\x05\x06"))
    return TDateiArt::ZIP;
  if (s.contains('\0'))
    return TDateiArt::Binaer;
  const QByteArray rest = s.trimmed().toByteArray();
  if (rest.isEmpty())
    return ganzeDatei ? TDateiArt::Leer : TDateiArt::CSV;
  if (rest.startsWith('<'))
    return TDateiArt::XML;
  // MT940: a ":20:" line among the first lines (banks may put a SWIFT header or a blank line first).
  int zeilen = 0;
  for (const QByteArray &z : rest.split('\n')) {
    if (z.trimmed().startsWith(":20:"))
      return TDateiArt::MT940;
    if (++zeilen >= 10)
      break;
  }
  // Control characters other than tab and line ends: no text file.
  int steuer = 0;
  for (char c : rest)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f')
      ++steuer;
  if (steuer > rest.size() / 100)
    return TDateiArt::Binaer;
  return TDateiArt::CSV;
}

namespace {
// Records a file that has an error message and no rows.
void DateiFehler(TImportDaten &daten, const QString &pfad, const QString &name, const QString &format,
                 const QString &fehler)
{
  TImportDatei d;
  d.Pfad = pfad;
  d.Name = name;
  d.Format = format;
  d.Fehler = fehler;
  daten.Dateien.append(d);
}
}  // namespace

// Empty, PDF, binary and ZIP content is turned into an error entry. ZIP reaches this point only
// from inside an archive, because LeseImportDateien unpacks top-level archives itself.
void LeseInhalt(TImportDaten &daten, TLeseLauf &lauf, QIODevice &dev, const QString &pfad, const QString &name,
                TDateiArt art)
{
  switch (art) {
  case TDateiArt::Leer:
    DateiFehler(daten, pfad, name, QString(), QStringLiteral("Die Datei „%1“ ist leer.").arg(name));
    return;
  case TDateiArt::PDF:
    DateiFehler(daten, pfad, name, QStringLiteral("PDF"),
                QStringLiteral("„%1“ ist ein PDF-Dokument; bitte laden Sie die Umsätze als CSV-, CAMT- oder "
                               "MT940-Datei herunter.")
                  .arg(name));
    return;
  case TDateiArt::Binaer:
    DateiFehler(daten, pfad, name, QString(),
                QStringLiteral("„%1“ ist keine Textdatei und kein bekannter Kontoauszug.").arg(name));
    return;
  case TDateiArt::ZIP:
    DateiFehler(daten, pfad, name, QStringLiteral("ZIP"),
                QStringLiteral("„%1“ ist ein ZIP-Archiv in einem ZIP-Archiv; bitte entpacken Sie es zuerst.").arg(name));
    return;
  default: break;
  }
  TImportDatei d;
  d.Pfad = pfad;
  d.Name = name;
  daten.Dateien.append(d);
  // The entry is appended first, so its index, size - 1, is what the reader's rows carry in Datei.
  TLeseZiel ziel{daten, int(daten.Dateien.size() - 1), lauf};
  if (art == TDateiArt::XML)
    LeseCAMT(dev, ziel);
  else if (art == TDateiArt::MT940)
    LeseMT940(dev, ziel);
  else
    LeseCSV(dev, ziel);
}

TImportDaten LeseImportDateien(const QStringList &pfade, const TImportOptionen &optionen)
{
  TImportDaten daten;
  qint64 gesamt = 0;
  // The total for progress counts only regular files within ImportDateiMax, the same ones that are
  // read further down.
  for (const QString &p : pfade) {
    const QFileInfo info(p);
    if (info.isFile() && info.size() <= ImportDateiMax)
      gesamt += info.size();
  }
  TLeseLauf lauf(optionen, gesamt);
  for (const QString &pfad : pfade) {
    if (lauf.Gestoppt())
      break;
    const QFileInfo info(pfad);
    const QString name = info.fileName();
    if (!info.exists()) {
      DateiFehler(daten, pfad, name, QString(), QStringLiteral("Die Datei „%1“ gibt es nicht.").arg(name));
      continue;
    }
    // A named pipe or a device would never end.
    if (!info.isFile()) {
      DateiFehler(daten, pfad, name, QString(), QStringLiteral("„%1“ ist keine gewöhnliche Datei.").arg(name));
      continue;
    }
    if (info.size() > ImportDateiMax) {
      DateiFehler(daten, pfad, name, QString(),
                  QStringLiteral("Die Datei „%1“ ist größer als %2 MB und wird nicht gelesen.")
                    .arg(name)
                    .arg(ImportDateiMax / (1024 * 1024)));
      continue;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
      DateiFehler(daten, pfad, name, QString(),
                  QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2").arg(name, f.errorString()));
      continue;
    }
    // peek does not consume, so the reader still starts at byte 0. A start as long as the file
    // means the whole file was sniffed, which tells ErkenneDateiArt whether "blank" means "empty".
    const QByteArray anfang = f.peek(8192);
    const TDateiArt art = ErkenneDateiArt(anfang, anfang.size() == f.size());
    if (art == TDateiArt::ZIP) {
      f.close();
      // Called once per archive entry. Each entry is named "archive: entry" but keeps the
      // archive's path. Returning false stops unpacking; Melde(0) picks up a cancel between
      // entries.
      const QString fehler = LeseZipArchiv(pfad, [&](const QString &eintrag, const QByteArray &inhalt) {
        QBuffer puffer;
        puffer.setData(inhalt);
        puffer.open(QIODevice::ReadOnly);
        const QString eintragName = name + QStringLiteral(": ") + eintrag;
        LeseInhalt(daten, lauf, puffer, pfad, eintragName, ErkenneDateiArt(inhalt.left(8192), inhalt.size() <= 8192));
        return !lauf.Gestoppt() && !lauf.Melde(0);
      });
      if (!fehler.isEmpty())
        DateiFehler(daten, pfad, name, QStringLiteral("ZIP"), fehler);
    } else {
      LeseInhalt(daten, lauf, f, pfad, name, art);
    }
    // Advances the progress base by the size on disk, for an archive too, even though its entries
    // were read from memory.
    lauf.DateiFertig(info.size());
  }
  // A cancel drops every row but keeps the file entries and their errors.
  if (lauf.Gestoppt()) {
    daten.Abgebrochen = true;
    daten.Zeilen.clear();
  }
  return daten;
}
