/*
 * Reads bank CSV exports into import lines. Lies samples the first 40 non-empty lines, and Kopf
 * finds the header and separator there. It uses a known layout matched by normalised column names,
 * or else a generic header with a column mapping from the options or the settings file. Lines
 * above the header may name the account. Each later line goes through Zeile, which joins quoted
 * records spanning several lines, and then Satz, which skips repeated headers and balance lines
 * and checks the fields. Satz then builds the booking or an error line for TLeseZiel. Reading
 * stops once TLeseZiel::Neu refuses a line. The mapping helpers store one mapping per header key
 * under IMPORT_SPALTEN.
 */
#include "Unit_Import_CSV.h"

#include "Unit_IniFile.h"
#include "Unit_Import_Leser.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QVarLengthArray>

namespace {
// Above this many fields a record is reported as an error instead of being split further.
constexpr int FelderMax = 1000;
// The header must be among this many non-empty lines at the start.
constexpr int ProbeZeilen = 40;
constexpr int MehrzeiligMax = 50;          // physical lines of one quoted record
constexpr qsizetype SatzMax = 256 * 1024;  // characters of one record

using TFeldSichten = QVarLengthArray<QStringView, 32>;
bool TeileCsvSichten(QStringView zeile, QChar trenner, int maxFelder, TFeldSichten &felder, QStringList &kopien);

// The views become owned strings here, so the result no longer depends on the record or on the
// copies list.
QStringList Liste(const TFeldSichten &felder)
{
  QStringList liste;
  liste.reserve(felder.size());
  for (QStringView f : felder)
    liste.append(f.toString());
  return liste;
}

// Header names compared without case, umlauts, blanks and punctuation: "Betrag (EUR)" is "betrageur".
// Lowering each character alone keeps the same letters and digits as lowering the whole text.
QString Norm(QStringView name)
{
  // Each character gives at most two output characters (ä gives ae), so twice the input length
  // always suffices. The unused tail is cut off below.
  QString out(name.size() * 2, Qt::Uninitialized);
  QChar *o = out.data();
  qsizetype k = 0;
  for (QChar c : name) {
    char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
      u = char16_t(u + 32);
    else if (u >= 0x80)
      u = c.toLower().unicode();
    // A capital umlaut has already been lowered above, so "Empfänger" becomes "empfaenger".
    const char *ersatz = u == u'ä' ? "ae" : u == u'ö' ? "oe" : u == u'ü' ? "ue" : u == u'ß' ? "ss" : nullptr;
    if (ersatz) {
      o[k++] = QLatin1Char(ersatz[0]);
      o[k++] = QLatin1Char(ersatz[1]);
    } else if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) {
      o[k++] = QChar(u);
    }
  }
  out.truncate(k);
  return out;
}

// What the columns of a file mean, by index (-1: not there).
struct TSpalten {
  int Datum = -1;
  int Empfaenger = -1;
  int EmpfaengerAus = -1;  // the other party when money goes out
  int EmpfaengerEin = -1;  // ... when it comes in
  int Zweck = -1;
  int Text = -1;           // one column with party and purpose together
  int Betrag = -1;
  int Soll = -1;
  int Haben = -1;
  int Sh = -1;
  int Konto = -1;
  bool ComdirectText = false;
  // This is the highest column a booking reads, or -1 if none. A short line is accepted only if it
  // still reaches this column.
  int Hoechste() const
  {
    return std::max({Datum, Empfaenger, EmpfaengerAus, EmpfaengerEin, Zweck, Text, Betrag, Soll, Haben, Sh, Konto});
  }
};

// Column names are normalised header names, and nullptr means the layout has no such column.
// Optional names such as the account column need not be in Pflicht; when they are missing they map
// to -1.
struct TAufbau {
  const char *Name;
  QStringList Pflicht;  // normalised names that must all be in the header
  const char *Datum;
  const char *Empfaenger;
  const char *EmpfaengerAus;
  const char *EmpfaengerEin;
  const char *Zweck;
  const char *Text;
  const char *Betrag;
  const char *Soll;
  const char *Haben;
  const char *Konto;
  bool ShNachBetrag;  // the unnamed column right of the amount holds S or H
  bool ComdirectText;
};

// The order matters because layouts share names such as buchungstag and verwendungszweck. A header
// matching several layouts gets the first one listed.
const QList<TAufbau> &Aufbauten()
{
  // Most specific first: the first layout whose names are all in the header wins.
  static const QList<TAufbau> liste = {
    {"Sparkasse CSV-CAMT", {"auftragskonto", "buchungstag", "beguenstigterzahlungspflichtiger", "verwendungszweck", "betrag"},
     "buchungstag", "beguenstigterzahlungspflichtiger", nullptr, nullptr, "verwendungszweck", nullptr, "betrag", nullptr,
     nullptr, "auftragskonto", false, false},
    {"Volksbank/Raiffeisenbank", {"ibanauftragskonto", "buchungstag", "namezahlungsbeteiligter", "verwendungszweck", "betrag"},
     "buchungstag", "namezahlungsbeteiligter", nullptr, nullptr, "verwendungszweck", nullptr, "betrag", nullptr, nullptr,
     "ibanauftragskonto", false, false},
    {"Volksbank/Raiffeisenbank (S/H)",
     {"buchungstag", "valuta", "empfaengerzahlungspflichtiger", "vorgangverwendungszweck", "umsatz"}, "buchungstag",
     "empfaengerzahlungspflichtiger", nullptr, nullptr, "vorgangverwendungszweck", nullptr, "umsatz", nullptr, nullptr,
     nullptr, true, false},
    {"ING", {"buchung", "valuta", "auftraggeberempfaenger", "verwendungszweck", "betrag"}, "buchung",
     "auftraggeberempfaenger", nullptr, nullptr, "verwendungszweck", nullptr, "betrag", nullptr, nullptr, nullptr, false,
     false},
    {"DKB", {"buchungsdatum", "zahlungspflichtiger", "zahlungsempfaengerin", "verwendungszweck", "betrag"}, "buchungsdatum",
     nullptr, "zahlungsempfaengerin", "zahlungspflichtiger", "verwendungszweck", nullptr, "betrag", nullptr, nullptr,
     nullptr, false, false},
    {"DKB (bis 2023)", {"buchungstag", "wertstellung", "auftraggeberbeguenstigter", "verwendungszweck", "betrageur"},
     "buchungstag", "auftraggeberbeguenstigter", nullptr, nullptr, "verwendungszweck", nullptr, "betrageur", nullptr,
     nullptr, nullptr, false, false},
    {"comdirect", {"buchungstag", "wertstellungvaluta", "vorgang", "buchungstext", "umsatzineur"}, "buchungstag", nullptr,
     nullptr, nullptr, nullptr, "buchungstext", "umsatzineur", nullptr, nullptr, nullptr, false, true},
    {"Deutsche Bank/Postbank", {"buchungstag", "wert", "umsatzart", "beguenstigterauftraggeber", "verwendungszweck", "soll", "haben"},
     "buchungstag", "beguenstigterauftraggeber", nullptr, nullptr, "verwendungszweck", nullptr, nullptr, "soll", "haben",
     nullptr, false, false},
    {"Commerzbank", {"buchungstag", "wertstellung", "umsatzart", "buchungstext", "betrag"}, "buchungstag", nullptr, nullptr,
     nullptr, nullptr, "buchungstext", "betrag", nullptr, nullptr, "ibanauftraggeberkonto", false, false},
  };
  return liste;
}

// The layout a header is of; false when none.
bool Erkenne(const QStringList &kopf, QString &name, TSpalten &s)
{
  QHash<QString, int> index;
  // The index is filled from the last column to the first, so a name that occurs twice maps to its
  // first column.
  for (int i = int(kopf.size()) - 1; i >= 0; --i)
    index.insert(Norm(kopf.at(i)), i);
  for (const TAufbau &a : Aufbauten()) {
    bool alle = true;
    for (const QString &p : a.Pflicht)
      if (!index.contains(p)) {
        alle = false;
        break;
      }
    if (!alle)
      continue;
    // A name that is not in the header gives -1, so an optional column simply stays unused.
    auto pos = [&](const char *n) { return n ? index.value(QLatin1String(n), -1) : -1; };
    s = TSpalten();
    s.Datum = pos(a.Datum);
    s.Empfaenger = pos(a.Empfaenger);
    s.EmpfaengerAus = pos(a.EmpfaengerAus);
    s.EmpfaengerEin = pos(a.EmpfaengerEin);
    s.Zweck = pos(a.Zweck);
    s.Text = pos(a.Text);
    s.Betrag = pos(a.Betrag);
    s.Soll = pos(a.Soll);
    s.Haben = pos(a.Haben);
    s.Konto = pos(a.Konto);
    s.ComdirectText = a.ComdirectText;
    if (a.ShNachBetrag) {
      // The marker column has no name; it is the first unnamed one right of the amount.
      for (int i = s.Betrag + 1; i < kopf.size(); ++i)
        if (Norm(kopf.at(i)).isEmpty()) {
          s.Sh = i;
          break;
        }
    }
    name = QString::fromLatin1(a.Name);
    return true;
  }
  return false;
}

TSpalten AusZuordnung(const TSpaltenZuordnung &z)
{
  TSpalten s;
  s.Datum = z.Datum;
  // The user's text column is used as the party, so Satz fills Empfaenger from it and Zweck from
  // the purpose column. A mapping never gives an account or split party columns.
  s.Empfaenger = z.Text;
  s.Zweck = z.Zweck;
  s.Betrag = z.Betrag;
  s.Soll = z.Soll;
  s.Haben = z.Haben;
  s.Sh = z.Sh;
  return s;
}

// comdirect puts party and purpose into one text with labels.
void ComdirectTeile(const QString &text, QString &empfaenger, QString &zweck)
{
  static const QRegularExpression marke(
    QStringLiteral("(Auftraggeber|Empfänger|Kto/IBAN|BLZ/BIC|Buchungstext|Ref\\.)\\s*:?\\s"));
  QRegularExpressionMatchIterator it = marke.globalMatch(text);
  if (!it.hasNext()) {
    zweck = text;
    return;
  }
  QList<QRegularExpressionMatch> treffer;
  while (it.hasNext())
    treffer << it.next();
  // Text before the first label serves as the purpose when no Buchungstext label follows.
  const QString davor = text.left(treffer.first().capturedStart()).simplified();
  for (int i = 0; i < treffer.size(); ++i) {
    // Each value runs from the end of its label to the start of the next label. For "Auftraggeber:
    // A Buchungstext: B" the party is "A" and the purpose is "B". When several party labels occur,
    // the last one wins.
    const qsizetype ende = i + 1 < treffer.size() ? treffer.at(i + 1).capturedStart() : text.size();
    const QString wert = text.mid(treffer.at(i).capturedEnd(), ende - treffer.at(i).capturedEnd()).simplified();
    const QString art = treffer.at(i).captured(1);
    if (art == QLatin1String("Auftraggeber") || art == QStringLiteral("Empfänger"))
      empfaenger = wert;
    else if (art == QLatin1String("Buchungstext"))
      zweck = wert;
  }
  if (zweck.isEmpty())
    zweck = davor;
}

bool IstLeer(const TFeldSichten &felder)
{
  for (QStringView f : felder)
    if (!f.trimmed().isEmpty())
      return false;
  return true;
}

struct TProbeZeile {
  int Nummer;
  QString Text;
  // This marks a line the line reader cut as too long; its text is then left empty.
  bool ZuLang = false;
};

class TCsvLeser {
public:
  // TZeilenLeser shares the run of the target, so the line reading follows the same run as
  // TLeseZiel.
  TCsvLeser(QIODevice &dev, TLeseZiel &ziel) : FLeser(dev, ziel.Lauf), FZiel(ziel) {}
  void Lies();

private:
  bool Kopf(const QList<TProbeZeile> &probe, int &kopfIndex);
  void Satz(int nummer, const QString &text);
  void Zeile(int nummer, const QString &text);
  void Fehler(int nummer, const QString &grund, const QStringList &felder = {});

  TZeilenLeser FLeser;
  TLeseZiel &FZiel;
  QChar FTrenner = QLatin1Char(';');
  QStringList FKopf;
  // It is filled only once the header is known; Satz compares records with it to skip repeated
  // headers.
  QStringList FKopfNorm;  // the header's fields normalised
  TSpalten FSpalten;
  bool FVoll = false;
  // An open quoted record: its lines so far.
  QList<TProbeZeile> FOffen;
};

// A record that got as far as fields keeps its date and text in the error line, so the user can
// tell which booking failed.
void TCsvLeser::Fehler(int nummer, const QString &grund, const QStringList &felder)
{
  TImportZeile z;
  z.Zeile = nummer;
  z.Fehler = QStringLiteral("Zeile %1: %2").arg(nummer).arg(grund);
  // What could be read stays visible beside the reason.
  if (!felder.isEmpty()) {
    QString g;
    if (FSpalten.Datum >= 0 && FSpalten.Datum < felder.size())
      LeseDatum(felder.at(FSpalten.Datum), z.Datum, g);
    const QString e = FSpalten.Empfaenger >= 0 && FSpalten.Empfaenger < felder.size() ? felder.at(FSpalten.Empfaenger) : QString();
    const QString w = FSpalten.Zweck >= 0 && FSpalten.Zweck < felder.size() ? felder.at(FSpalten.Zweck)
                      : FSpalten.Text >= 0 && FSpalten.Text < felder.size() ? felder.at(FSpalten.Text)
                                                                            : QString();
    z.Text = Buchungstext(e, LesbarerZweck(w));
  }
  // Error lines count towards the target like bookings, so a refused error line also ends reading.
  FVoll = !FZiel.Neu(z) || FVoll;
}

bool TCsvLeser::Kopf(const QList<TProbeZeile> &probe, int &kopfIndex)
{
  static const QChar trenner[] = {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')};
  TImportDatei &d = FZiel.D();
  // A known layout at any line of the sample.
  for (int i = 0; i < probe.size(); ++i)
    for (QChar t : trenner) {
      const QStringList felder = TeileCsvZeile(probe.at(i).Text, t, FelderMax);
      QString name;
      if (felder.size() >= 3 && Erkenne(felder, name, FSpalten)) {
        FTrenner = t;
        FKopf = felder;
        kopfIndex = i;
        d.Format = QStringLiteral("CSV (%1)").arg(name);
        return true;
      }
    }
  // Else the first line of three or more names that no date or amount is among, followed by a line
  // of as many fields with a date in it; the separator giving the most columns wins.
  int besteSpalten = 0;
  // The separators are tried in order. For each one only the first fitting header line counts, and
  // only when it gives more columns than the best found so far.
  for (QChar t : trenner) {
    for (int i = 0; i + 1 < probe.size(); ++i) {
      const QStringList felder = TeileCsvZeile(probe.at(i).Text, t, FelderMax);
      if (felder.size() < 3 || felder.size() <= besteSpalten)
        continue;
      int namen = 0;
      bool wert = false;
      for (const QString &f : felder) {
        QDate dt;
        qint64 c;
        QString g;
        if (!f.trimmed().isEmpty())
          ++namen;
        // A header cell must be neither a date nor a non-empty amount; one such cell rules the
        // line out as a header.
        if (LeseDatum(f, dt, g) || (!f.trimmed().isEmpty() && LeseBetrag(f, c, g)))
          wert = true;
      }
      if (namen < 3 || wert)
        continue;
      const QStringList naechste = TeileCsvZeile(probe.at(i + 1).Text, t, FelderMax);
      bool datum = false;
      for (const QString &f : naechste) {
        QDate dt;
        QString g;
        datum = datum || LeseDatum(f, dt, g);
      }
      // The next line must split into exactly as many fields and hold a date somewhere.
      if (naechste.size() != felder.size() || !datum)
        continue;
      besteSpalten = int(felder.size());
      FTrenner = t;
      FKopf = felder;
      kopfIndex = i;
      break;
    }
  }
  if (besteSpalten == 0)
    return false;
  d.Format = QStringLiteral("CSV");
  d.Kopfzeile = FKopf;
  d.KopfSchluessel = KopfSchluessel(FKopf);
  const TImportOptionen &opt = FZiel.Lauf.Optionen();
  TSpaltenZuordnung z;
  bool gefunden = false;
  // The loop does not stop at a match, so the last mapping for this key in the options wins over
  // earlier ones.
  for (const auto &p : opt.Zuordnungen)
    if (p.first == d.KopfSchluessel) {
      z = p.second;
      gefunden = true;
    }
  if (!gefunden && !opt.Einstellungen.isEmpty())
    gefunden = LeseSpaltenZuordnung(opt.Einstellungen, d.KopfSchluessel, z);
  // The return is still true: a header exists, the error asks the user to map the columns, and
  // Lies only reads the account before returning.
  if (!gefunden || !PruefeSpaltenZuordnung(z, int(FKopf.size())).isEmpty()) {
    d.BrauchtZuordnung = true;
    d.Fehler = QStringLiteral("Der Aufbau der CSV-Datei „%1“ ist unbekannt; bitte ordnen Sie die Spalten zu.").arg(d.Name);
    return true;
  }
  FSpalten = AusZuordnung(z);
  d.Format = QStringLiteral("CSV (eigene Zuordnung)");
  return true;
}

void TCsvLeser::Zeile(int nummer, const QString &text)
{
  if (FVoll)
    return;
  // A quoted record is open: this line joins it until the total number of quotes is even.
  if (!FOffen.isEmpty()) {
    FOffen.append({nummer, text});
    QString satz;
    qsizetype laenge = 0;
    int quotes = 0;
    for (const TProbeZeile &z : FOffen) {
      laenge += z.Text.size();
      quotes += int(z.Text.count(QLatin1Char('"')));
    }
    if (quotes % 2 == 0) {
      for (const TProbeZeile &z : FOffen)
        satz += (&z == &FOffen.first() ? QString() : QStringLiteral("\n")) + z.Text;
      const int erste = FOffen.first().Nummer;
      FOffen.clear();
      Satz(erste, satz);
      return;
    }
    // Either limit ends the wait, whichever comes first: 50 lines, or more than SatzMax characters
    // in total.
    if (FOffen.size() >= MehrzeiligMax || laenge > SatzMax) {
      // The quote never closes: that line is faulty, the lines after it are read again on their own.
      const QList<TProbeZeile> rest = FOffen.mid(1);
      Fehler(FOffen.first().Nummer, QStringLiteral("Ein Anführungszeichen wird nicht geschlossen."));
      FOffen.clear();
      // The later lines go through Zeile again, so one of them can open a new record of its own.
      for (const TProbeZeile &z : rest)
        Zeile(z.Nummer, z.Text);
    }
    return;
  }
  // An odd count means a quoted field runs on into the next line.
  if (text.count(QLatin1Char('"')) % 2 != 0) {
    FOffen.append({nummer, text});
    return;
  }
  Satz(nummer, text);
}

void TCsvLeser::Satz(int nummer, const QString &text)
{
  // Views into the record: only the fields a booking needs become strings.
  TFeldSichten felder;
  QStringList kopien;
  // The views point into text and into kopien, so both must outlive felder, which they do as
  // locals of this call.
  if (TeileCsvSichten(text, FTrenner, FelderMax, felder, kopien)) {
    Fehler(nummer, QStringLiteral("Die Zeile hat mehr als %1 Felder.").arg(FelderMax));
    return;
  }
  if (IstLeer(felder))
    return;
  // Repeated headers (one per card or account) and closing balance lines are no bookings. Fields are
  // normalised only as far as needed: a booking differs from the header in its first field.
  qsizetype erste = 0;
  QString n;
  // This is the first field whose normalised form is not empty. Its value stays in n for the
  // header test and the balance test below.
  while (erste < felder.size() && (n = Norm(felder.at(erste))).isEmpty())
    ++erste;
  if (felder.size() == FKopfNorm.size()) {
    bool kopf = true;
    for (qsizetype i = 0; i < felder.size() && kopf; ++i)
      kopf = i < erste ? FKopfNorm.at(i).isEmpty() : FKopfNorm.at(i) == (i == erste ? n : Norm(felder.at(i)));
    if (kopf)
      return;
  }
  if (n.startsWith(QLatin1String("kontostand")) || n.startsWith(QLatin1String("alterkontostand"))
      || n.startsWith(QLatin1String("neuerkontostand")) || n.startsWith(QLatin1String("anfangssaldo"))
      || n.startsWith(QLatin1String("endsaldo")))
    return;
  const int kopf = int(FKopf.size());
  const bool restLeer = [&] {
    for (int i = kopf; i < felder.size(); ++i)
      if (!felder.at(i).trimmed().isEmpty())
        return false;
    return true;
  }();
  // For example, with an 8-column header whose highest used column is 5, a 6-field line passes and
  // a 5-field line fails. A 9-field line passes only if field 9 is blank.
  if ((felder.size() < kopf && felder.size() <= FSpalten.Hoechste()) || (felder.size() > kopf && !restLeer)) {
    Fehler(nummer, QStringLiteral("Die Zeile hat %1 statt %2 Felder (Trennzeichen „%3“).")
                     .arg(felder.size())
                     .arg(kopf)
                     .arg(FTrenner == QLatin1Char('\t') ? QStringLiteral("Tabulator") : QString(FTrenner)));
    return;
  }
  auto feld = [&](int i) { return i >= 0 && i < felder.size() ? felder.at(i).trimmed().toString() : QString(); };
  TImportZeile z;
  z.Zeile = nummer;
  QString grund;
  const QString datum = feld(FSpalten.Datum);
  // A date of "offen" marks a booking the bank has not yet booked, and it is reported as such
  // instead of as a bad date.
  if (datum.compare(QLatin1String("offen"), Qt::CaseInsensitive) == 0) {
    Fehler(nummer, QStringLiteral("Die Buchung ist noch nicht gebucht (offen)."), Liste(felder));
    return;
  }
  if (!LeseDatum(datum, z.Datum, grund)) {
    Fehler(nummer, grund, Liste(felder));
    return;
  }
  if (FSpalten.Betrag >= 0) {
    if (!LeseBetrag(feld(FSpalten.Betrag), z.Cent, grund)) {
      Fehler(nummer, grund, Liste(felder));
      return;
    }
  } else {
    const QString soll = feld(FSpalten.Soll), haben = feld(FSpalten.Haben);
    qint64 s = 0, h = 0;
    if (soll.isEmpty() && haben.isEmpty()) {
      Fehler(nummer, QStringLiteral("Der Betrag fehlt (Soll und Haben sind leer)."), Liste(felder));
      return;
    }
    if ((!soll.isEmpty() && !LeseBetrag(soll, s, grund)) || (!haben.isEmpty() && !LeseBetrag(haben, h, grund))) {
      Fehler(nummer, grund, Liste(felder));
      return;
    }
    // The sign comes from the column, not from the text. Soll 1250 with Haben empty gives -1250,
    // and Haben 300 gives +300.
    z.Cent = std::abs(h) - std::abs(s);
  }
  if (FSpalten.Sh >= 0) {
    const QString sh = feld(FSpalten.Sh).toUpper();
    // The marker only sets the sign: S makes the amount negative and H makes it positive, whatever
    // the amount's own sign was.
    if (sh == QLatin1String("S"))
      z.Cent = -std::abs(z.Cent);
    else if (sh == QLatin1String("H"))
      z.Cent = std::abs(z.Cent);
    else {
      Fehler(nummer, QStringLiteral("Das Soll/Haben-Zeichen „%1“ ist weder S noch H.").arg(sh.left(10)), Liste(felder));
      return;
    }
  }
  if (FSpalten.Text >= 0 && FSpalten.ComdirectText)
    ComdirectTeile(feld(FSpalten.Text), z.Empfaenger, z.Zweck);
  else {
    // Without a single party column the sign decides. A negative amount takes the outgoing column,
    // and zero or a positive amount takes the incoming one.
    const int partei = FSpalten.Empfaenger >= 0 ? FSpalten.Empfaenger
                       : z.Cent < 0            ? FSpalten.EmpfaengerAus
                                               : FSpalten.EmpfaengerEin;
    z.Empfaenger = Vereinfacht(feld(partei));
    QString zweck = feld(FSpalten.Zweck);
    if (FSpalten.Text >= 0)
      zweck = (feld(FSpalten.Text) + QLatin1Char(' ') + zweck).trimmed();
    z.Zweck = LesbarerZweck(zweck);
  }
  z.Text = Buchungstext(z.Empfaenger, z.Zweck);
  // Only the first line that has an account value sets the account, and a line above the header
  // wins over all of them. An IBAN found in the cell is kept alone.
  if (FZiel.D().Konto.isEmpty() && FSpalten.Konto >= 0) {
    const QString konto = feld(FSpalten.Konto);
    const QString iban = FindeIBAN(konto);
    FZiel.D().Konto = iban.isEmpty() ? konto : iban;
  }
  FVoll = !FZiel.Neu(z) || FVoll;
}

void TCsvLeser::Lies()
{
  TImportDatei &d = FZiel.D();
  d.Format = QStringLiteral("CSV");
  QList<TProbeZeile> probe;
  QByteArray roh;
  while (probe.size() < ProbeZeilen && FLeser.Naechste(roh)) {
    // A three-byte mark at the start of the first line is removed, so it does not become part of
    // the first header name.
    if (FLeser.Nummer() == 1 && roh.startsWith("\xEF\xBB\xBF"))
      roh.remove(0, 3);
    // A too-long line takes a sample slot with empty text. Below it is reported as an error, not
    // split.
    if (FLeser.ZuLang()) {
      probe.append({FLeser.Nummer(), QString(), true});
      continue;
    }
    const QString text = DekodiereZeile(roh.constData(), roh.size());
    if (!text.trimmed().isEmpty())
      probe.append({FLeser.Nummer(), text});
  }
  if (FZiel.Lauf.Gestoppt())
    return;
  if (probe.isEmpty()) {
    d.Fehler = QStringLiteral("Die Datei „%1“ ist leer.").arg(d.Name);
    return;
  }
  int kopfIndex = -1;
  if (!Kopf(probe, kopfIndex)) {
    d.Fehler = QStringLiteral("In „%1“ wurde keine Kopfzeile mit Spaltennamen und keine Buchung darunter gefunden.")
                 .arg(d.Name);
    return;
  }
  // The account from the lines above the header (ING, DKB, Volksbank name it there).
  // An IBAN anywhere there first, else the cell after a "Konto:" label.
  QString nummer;
  // Only lines above the header are searched, and the search ends as soon as an IBAN is found.
  for (int i = 0; i < kopfIndex && d.Konto.isEmpty(); ++i) {
    const QStringList felder = TeileCsvZeile(probe.at(i).Text, FTrenner, FelderMax);
    for (int f = 0; f < felder.size() && d.Konto.isEmpty(); ++f) {
      d.Konto = FindeIBAN(felder.at(f));
      const QString n = Norm(felder.at(f));
      if (nummer.isEmpty() && (n == QLatin1String("konto") || n == QLatin1String("kontonummer")) && f + 1 < felder.size())
        nummer = felder.at(f + 1).trimmed();
    }
  }
  if (d.Konto.isEmpty())
    d.Konto = nummer;
  // Without a mapping the bookings cannot be read; the account found so far stays for the mapping
  // dialog.
  if (d.BrauchtZuordnung)
    return;
  for (const QString &f : FKopf)
    FKopfNorm << Norm(f);
  // The sample lines after the header are read first. The reader then continues with the lines
  // after the sample, so no line is read twice.
  for (int i = kopfIndex + 1; i < probe.size(); ++i) {
    if (probe.at(i).ZuLang)
      Fehler(probe.at(i).Nummer, QStringLiteral("Die Zeile ist länger als %1 KB.").arg(256));
    else
      Zeile(probe.at(i).Nummer, probe.at(i).Text);
  }
  while (!FVoll && FLeser.Naechste(roh)) {
    if (FLeser.ZuLang()) {
      Fehler(FLeser.Nummer(), QStringLiteral("Die Zeile ist länger als %1 KB.").arg(256));
      continue;
    }
    Zeile(FLeser.Nummer(), DekodiereZeile(roh.constData(), roh.size()));
  }
  // The file ended inside a quoted record: the first line is reported and the rest read alone. A
  // record that opens again in those lines is reported at its first line.
  if (!FOffen.isEmpty() && !FZiel.Lauf.Gestoppt()) {
    const QList<TProbeZeile> rest = FOffen.mid(1);
    Fehler(FOffen.first().Nummer, QStringLiteral("Ein Anführungszeichen wird nicht geschlossen."));
    FOffen.clear();
    for (const TProbeZeile &z : rest)
      Zeile(z.Nummer, z.Text);
    if (!FOffen.isEmpty()) {
      Fehler(FOffen.first().Nummer, QStringLiteral("Ein Anführungszeichen wird nicht geschlossen."));
      FOffen.clear();
    }
  }
}
}  // namespace

// The names are in matching order, as Erkenne tries the layouts.
QStringList BekannteCsvAufbauten()
{
  QStringList namen;
  for (const TAufbau &a : Aufbauten())
    namen << QString::fromLatin1(a.Name);
  return namen;
}

QString KopfSchluessel(const QStringList &kopfzeile)
{
  QStringList norm;
  for (const QString &f : kopfzeile)
    norm << Norm(f);
  // Headers that differ only in case, umlaut spelling or punctuation give the same key: the first
  // 16 hex digits of the SHA-1 hash of the normalised names joined by "|".
  return QString::fromLatin1(
    QCryptographicHash::hash(norm.join(QLatin1Char('|')).toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// An empty result means the mapping is usable. The checks run in order, so the message names the
// first missing choice only; a negative index means the column was not chosen.
QString PruefeSpaltenZuordnung(const TSpaltenZuordnung &z, int spalten)
{
  const QList<int> alle = {z.Datum, z.Text, z.Zweck, z.Betrag, z.Soll, z.Haben, z.Sh};
  for (int i : alle)
    if (i >= spalten)
      return QStringLiteral("Die Zuordnung nennt eine Spalte, die die Datei nicht hat.");
  if (z.Datum < 0)
    return QStringLiteral("Bitte wählen Sie die Spalte mit dem Datum.");
  if (z.Betrag < 0 && (z.Soll < 0 || z.Haben < 0))
    return QStringLiteral("Bitte wählen Sie die Spalte mit dem Betrag oder die beiden Spalten Soll und Haben.");
  if (z.Text < 0 && z.Zweck < 0)
    return QStringLiteral("Bitte wählen Sie die Spalte mit dem Text oder dem Verwendungszweck.");
  return QString();
}

namespace {
// Rollen and RollenFeld list the seven roles in the same order, so index i names and addresses the
// same field. i must lie in 0 to 6.
const char *const Rollen[] = {"Datum", "Text", "Verwendungszweck", "Betrag", "Soll", "Haben", "SH"};
int *RollenFeld(TSpaltenZuordnung &z, int i)
{
  int *felder[] = {&z.Datum, &z.Text, &z.Zweck, &z.Betrag, &z.Soll, &z.Haben, &z.Sh};
  return felder[i];
}
}  // namespace

bool LeseSpaltenZuordnung(const QString &einstellungen, const QString &schluessel, TSpaltenZuordnung &z)
{
  const QString wert =
    TIniFile(einstellungen).ReadString(QStringLiteral("IMPORT_SPALTEN"), schluessel, QString());
  if (wert.isEmpty())
    return false;
  TSpaltenZuordnung neu;
  // The stored form is "Name=column" pairs joined by commas. Unknown names and non-numeric columns
  // are skipped, so such parts leave the field as a fresh TSpaltenZuordnung has it.
  for (const QString &teil : wert.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString name = teil.section(QLatin1Char('='), 0, 0).trimmed();
    bool ok = false;
    const int spalte = teil.section(QLatin1Char('='), 1).trimmed().toInt(&ok);
    for (int i = 0; i < 7; ++i)
      if (ok && name == QLatin1String(Rollen[i]))
        *RollenFeld(neu, i) = spalte;
  }
  // The result is true for any non-empty value, even one with nothing usable;
  // PruefeSpaltenZuordnung then rejects it in Kopf.
  z = neu;
  return true;
}

bool SpeichereSpaltenZuordnung(const QString &einstellungen, const QString &schluessel, const TSpaltenZuordnung &z)
{
  // The copy exists because RollenFeld needs a non-const mapping. Only chosen columns (index 0 or
  // more) are written.
  TSpaltenZuordnung kopie = z;
  QStringList teile;
  for (int i = 0; i < 7; ++i)
    if (*RollenFeld(kopie, i) >= 0)
      teile << QStringLiteral("%1=%2").arg(QLatin1String(Rollen[i])).arg(*RollenFeld(kopie, i));
  return TIniFile(einstellungen).WriteString(QStringLiteral("IMPORT_SPALTEN"), schluessel, teile.join(QLatin1Char(',')));
}

namespace {
// TeileCsvZeile as views into the record: a quoted field that reads otherwise than it is written
// ("" for a quote, text after the closing quote) is made in `kopien`. true when there are more than
// maxFelder fields.
bool TeileCsvSichten(QStringView zeile, QChar trenner, int maxFelder, TFeldSichten &felder, QStringList &kopien)
{
  felder.clear();
  qsizetype i = 0;
  const qsizetype n = zeile.size();
  // Each pass reads one field and the separator after it. An empty line gives one empty field, and
  // "a;" gives "a" and an empty field.
  for (;;) {
    QStringView feld;
    if (i < n && zeile.at(i) == QLatin1Char('"')) {
      const qsizetype anfang = ++i;
      bool doppelt = false, geschlossen = false;
      while (i < n) {
        const qsizetype quote = zeile.indexOf(QLatin1Char('"'), i);
        if (quote < 0) {
          i = n;
          break;
        }
        // A doubled quote is part of the text, so scanning goes on after the pair.
        if (quote + 1 < n && zeile.at(quote + 1) == QLatin1Char('"')) {
          doppelt = true;
          i = quote + 2;
          continue;
        }
        i = quote + 1;
        geschlossen = true;
        break;
      }
      // The length inside the quotes excludes the closing quote. An unclosed field runs to the end
      // of the line.
      const qsizetype innen = (geschlossen ? i - 1 : i) - anfang;
      // Anything between the closing quote and the separator is kept as written.
      const qsizetype ende = zeile.indexOf(trenner, i);
      const qsizetype bis = ende < 0 ? n : ende;
      // A plain quoted field is a view. For "a""b"x the field needs a copy and reads a"bx.
      if (!doppelt && bis == i) {
        feld = zeile.mid(anfang, innen);
      } else {
        // Inside the quotes every quote is one of a doubled pair.
        QString kopie = zeile.mid(anfang, innen).toString();
        kopie.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        kopie += zeile.mid(i, bis - i);
        kopien.append(kopie);
        // The view points at the QString in kopien, so it stays readable as long as kopien lives.
        feld = kopien.last();
      }
      i = bis;
    } else {
      const qsizetype ende = zeile.indexOf(trenner, i);
      const qsizetype bis = ende < 0 ? n : ende;
      feld = zeile.mid(i, bis - i);
      i = bis;
    }
    // The limit is checked before appending, so at most maxFelder fields are stored before true is
    // returned.
    if (felder.size() >= maxFelder)
      return true;
    felder.append(feld);
    if (i >= n)
      return false;
    ++i;  // the separator
    if (i >= n) {
      if (felder.size() >= maxFelder)
        return true;
      felder.append(QStringView());
      return false;
    }
  }
}
}  // namespace

QStringList TeileCsvZeile(QStringView zeile, QChar trenner, int maxFelder, bool *zuViele)
{
  TFeldSichten felder;
  QStringList kopien;
  // The caller gets owned strings, so the views and copies can end with this call.
  const bool mehr = TeileCsvSichten(zeile, trenner, maxFelder, felder, kopien);
  if (zuViele)
    *zuViele = mehr;
  return Liste(felder);
}

void LeseCSV(QIODevice &dev, TLeseZiel &ziel)
{
  // A fresh reader per file, so the separator, header and open record start empty.
  TCsvLeser(dev, ziel).Lies();
}
