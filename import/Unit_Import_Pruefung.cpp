#include "Unit_Import_Pruefung.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"
#include "Unit_Import_Nummern.h"
#include "Unit_NativeQuery.h"
#include "Unit_SQL_Utils.h"

#include <QSet>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>

// --- Rules ---

QList<TImportRegel> LadeImportRegeln(Database &db)
{
  QList<TImportRegel> regeln;
  for (const TRow &r : db.Select(QStringLiteral("SELECT Regel_ID,Text,Kategorie_ID,Reihenfolge FROM tab_importregeln "
                                                "ORDER BY Reihenfolge,Regel_ID")))
    regeln.append({r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toInt()});
  return regeln;
}

QString PruefeImportRegel(const QString &text, const QString &kategorieID)
{
  if (text.trimmed().isEmpty())
    return QStringLiteral("Bitte geben Sie den Text ein, den der Buchungstext enthalten soll.");
  if (text.trimmed().size() > BuchungstextMax)
    return QStringLiteral("Der Text einer Regel darf höchstens %1 Zeichen lang sein.").arg(BuchungstextMax);
  if (kategorieID.isEmpty())
    return QStringLiteral("Bitte wählen Sie die Kategorie der Regel.");
  return QString();
}

namespace {
void PruefeRegelOderWirf(const QString &text, const QString &kategorieID)
{
  const QString fehler = PruefeImportRegel(text, kategorieID);
  if (!fehler.isEmpty())
    throw std::runtime_error(fehler.toStdString());
}
}  // namespace

QString FuegeImportRegelHinzu(Database &db, const QString &text, const QString &kategorieID)
{
  PruefeRegelOderWirf(text, kategorieID);
  Transaction t(db);
  const QString id = NextID(db, QStringLiteral("IR"), QStringLiteral("tab_importregeln"), QStringLiteral("Regel_ID"));
  const int letzte = db.Value(QStringLiteral("SELECT COALESCE(MAX(Reihenfolge),0) FROM tab_importregeln")).toInt();
  db.Exec(QStringLiteral("INSERT INTO tab_importregeln (Regel_ID,Text,Kategorie_ID,Reihenfolge) VALUES (?,?,?,?)"),
          {id, text.trimmed(), kategorieID, letzte + 1});
  t.Commit();
  return id;
}

void AendereImportRegel(Database &db, const QString &regelID, const QString &text, const QString &kategorieID)
{
  PruefeRegelOderWirf(text, kategorieID);
  db.Exec(QStringLiteral("UPDATE tab_importregeln SET Text=?,Kategorie_ID=? WHERE Regel_ID=?"),
          {text.trimmed(), kategorieID, regelID});
}

void LoescheImportRegel(Database &db, const QString &regelID)
{
  db.Exec(QStringLiteral("DELETE FROM tab_importregeln WHERE Regel_ID=?"), {regelID});
}

void OrdneImportRegeln(Database &db, const QStringList &regelIDs)
{
  Transaction t(db);
  QStringList rest;
  for (const TImportRegel &r : LadeImportRegeln(db))
    if (!regelIDs.contains(r.RegelID))
      rest << r.RegelID;
  int n = 0;
  for (const QString &id : regelIDs + rest)
    db.Exec(QStringLiteral("UPDATE tab_importregeln SET Reihenfolge=? WHERE Regel_ID=?"), {++n, id});
  t.Commit();
}

// --- Check ---

QString ImportDoppeltAnweisung()
{
  return QStringLiteral("SELECT Betrag,Buchungstext,Buchungsart FROM tab_buchungen WHERE Datum=?");
}

QString TImportPruefung::Vergleichstext(const QString &text)
{
  // This runs for every row of an import and every stored booking of its days: plain ASCII is
  // simplified and folded in one pass, anything else goes the general way.
  const qsizetype n = text.size();
  const QChar *in = text.constData();
  QString out(n, Qt::Uninitialized);
  QChar *o = out.data();
  qsizetype k = 0;
  bool blank = false;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = in[i].unicode();
    if (c >= 0x80)
      return text.simplified().toCaseFolded();
    if (c == u' ' || (c >= u'\t' && c <= u'\r')) {
      blank = k > 0;
      continue;
    }
    if (blank) {
      o[k++] = QLatin1Char(' ');
      blank = false;
    }
    o[k++] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
  }
  out.truncate(k);
  return out;
}

QString TImportPruefung::Vorschlagsschluessel(const QString &text)
{
  const qsizetype n = text.size();
  const QChar *in = text.constData();
  QString out(n, Qt::Uninitialized);
  QChar *o = out.data();
  qsizetype k = 0;
  bool blank = false;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = in[i];
    const char16_t u = c.unicode();
    const bool buchstabe = u < 0x80 ? (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') : c.isLetter();
    if (!buchstabe) {
      blank = true;
      continue;
    }
    if (blank && k > 0)
      o[k++] = QLatin1Char(' ');
    blank = false;
    o[k++] = u < 0x80 ? QChar(u <= u'Z' ? char16_t(u + 32) : u) : c.toCaseFolded();
  }
  out.truncate(k);
  return out;
}

TKategorieArt TImportPruefung::ArtVorschlag(const TImportZeile &zeile)
{
  return zeile.Cent >= 0 ? kaEinnahmen : kaAusgaben;
}

namespace {
qint64 GespeicherteCent(const QString &betrag);

qint64 GespeicherteCent(const char *b, int n)
{
  // The common stored form "1234.56" by hand, anything else as the program reads amounts.
  qint64 ganz = 0;
  int i = 0, nach = -1;
  while (i < n && b[i] >= '0' && b[i] <= '9' && i < 13)
    ganz = ganz * 10 + (b[i++] - '0');
  if (i > 0 && i < n && b[i] == '.') {
    ++i;
    int stellen = 0;
    qint64 bruch = 0;
    while (i < n && b[i] >= '0' && b[i] <= '9' && stellen < 2) {
      bruch = bruch * 10 + (b[i++] - '0');
      ++stellen;
    }
    nach = stellen;
    if (stellen == 1)
      bruch *= 10;
    ganz = ganz * 100 + bruch;
  } else if (i > 0) {
    ganz *= 100;
    nach = 0;
  }
  if (nach >= 0 && i == n)
    return ganz;
  return GespeicherteCent(QString::fromUtf8(b, n));
}

qint64 GespeicherteCent(const QString &betrag)
{
  double v = 0;
  if (!ParseAmount(betrag, v))
    return -1;
  return std::llround(std::fabs(v) * 100);
}
}  // namespace

namespace {
// The stored dates as the proposals compare them: bytewise, like the texts they are. A date of the
// stored form ("2026-03-09") is the number 20260309, which keeps that order among them; any other
// value is numbered in a table and compared by its bytes.
class TTage {
public:
  static constexpr int Leer = std::numeric_limits<int>::min();  // no date, or an empty one

  int Code(QByteArrayView d)
  {
    if (d.isEmpty())
      return Leer;
    if (d.size() == 10 && d.at(4) == '-' && d.at(7) == '-') {
      int zahl = 0;
      for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (d.at(i) < '0' || d.at(i) > '9')
          return -1 - FAndere.Nummer(d);
        zahl = zahl * 10 + (d.at(i) - '0');
      }
      return zahl;
    }
    return -1 - FAndere.Nummer(d);
  }
  // <0, 0, >0 as a is before, the same as, after b.
  int Vergleiche(int a, int b) const
  {
    if (a >= 0 && b >= 0)
      return a < b ? -1 : a > b;
    char pa[10], pb[10];
    return Bytes(a, pa).compare(Bytes(b, pb));
  }

private:
  QByteArrayView Bytes(int code, char *puffer) const
  {
    if (code == Leer)
      return QByteArrayView();
    if (code < 0)
      return FAndere.Wert(-1 - code);
    for (int i : {9, 8, 6, 5, 3, 2, 1, 0}) {
      puffer[i] = char('0' + code % 10);
      code /= 10;
    }
    puffer[4] = puffer[7] = '-';
    return QByteArrayView(puffer, 10);
  }
  TRohNummern FAndere;
};

// How often a category was used under one key, and when last (TTage code).
struct TZaehler {
  int Anzahl = 0;
  int Zuletzt = TTage::Leer;
};

// The counters per text and category number, in one array with open addressing: a booking costs
// one probe into memory that lies together.
class TPaare {
public:
  // Asks the memory for the place of a key that is counted soon.
  void Vormerken(quint64 schluessel) const
  {
#if defined(__GNUC__)
    if (!FPlaetze.empty())
      __builtin_prefetch(&FPlaetze[Platz(schluessel)]);
#else
    Q_UNUSED(schluessel);
#endif
  }
  TZaehler &operator[](quint64 schluessel)
  {
    if ((FAnzahl + 1) * 4 > FPlaetze.size() * 3)
      Wachse();
    for (size_t i = Platz(schluessel);; i = (i + 1) & (FPlaetze.size() - 1)) {
      TEintrag &e = FPlaetze[i];
      if (e.Schluessel == schluessel)
        return e.Wert;
      if (e.Schluessel == Frei) {
        e.Schluessel = schluessel;
        ++FAnzahl;
        return e.Wert;
      }
    }
  }
  template <typename F> void FuerAlle(F f) const
  {
    for (const TEintrag &e : FPlaetze)
      if (e.Schluessel != Frei)
        f(e.Schluessel, e.Wert);
  }

  static constexpr quint64 Keins = ~quint64(0);  // no text and category numbers give this

private:
  static constexpr quint64 Frei = Keins;
  struct TEintrag {
    quint64 Schluessel = Frei;
    TZaehler Wert;
  };
  size_t Platz(quint64 schluessel) const
  {
    // Fibonacci hashing: the high bits of the product spread neighbouring numbers.
    return size_t((schluessel * 0x9E3779B97F4A7C15ull) >> FVerschiebung);
  }
  void Wachse()
  {
    std::vector<TEintrag> alt;
    alt.swap(FPlaetze);
    FPlaetze.resize(alt.empty() ? 1024 : alt.size() * 2);
    FVerschiebung = alt.empty() ? 64 - 10 : FVerschiebung - 1;
    FAnzahl = 0;
    for (const TEintrag &e : alt)
      if (e.Schluessel != Frei)
        (*this)[e.Schluessel] = e.Wert;
  }
  std::vector<TEintrag> FPlaetze;
  size_t FAnzahl = 0;
  int FVerschiebung = 64;
};
}  // namespace

// One date of an import in the duplicate check.
struct TImportPruefung::TTag {
  struct TGespeichert {
    qint64 Cent;
    QString Text;  // Vergleichstext
    int Art;
  };
  QSet<qint64> Betraege;            // of the import's rows of that date, without sign
  QList<TGespeichert> Gespeichert;  // the stored bookings of that date with one of them
};

TImportPruefung::TImportPruefung(Database &db) : FDb(db)
{
  for (const TRow &r : db.Select(QStringLiteral("SELECT Kategorie_ID,Art FROM tab_kategorien")))
    FKategorieArt.insert(r.at(0).toString(), r.at(1).toInt());
  FRegeln = LadeImportRegeln(db);
}

void TImportPruefung::LiesBuchungen(const QHash<QByteArrayView, TTag *> *tage)
{
  const bool lernen = !FGelernt;
  if (!lernen && (!tage || tage->isEmpty()))
    return;
  // Straight on SQLite and on the raw bytes: books repeat their texts, so the proposals are
  // counted per distinct text and category, and the keys made once per text.
  const QString sql = QStringLiteral("SELECT Buchungstext,Kategorie_ID,Buchungsart,Datum,Betrag FROM tab_buchungen");
  sqlite3 *h = FDb.NativeHandle();
  if (!h)
    throw NotOpenError(sql);
  sqlite3_stmt *st = nullptr;
  const QByteArray sqlUtf8 = sql.toUtf8();
  if (sqlite3_prepare_v2(h, sqlUtf8.constData(), int(sqlUtf8.size()), &st, nullptr) != SQLITE_OK)
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), sql, sqlite3_errcode(h));
  struct TFertig {
    sqlite3_stmt *S;
    ~TFertig() { sqlite3_finalize(S); }
  } fertig{st};
  auto roh = [st](int c) {
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
    return QByteArrayView(p, sqlite3_column_bytes(st, c));
  };
  auto sicht = [](QByteArrayView v) { return std::string_view(v.data(), size_t(v.size())); };
  // Most bookings lie outside the import's days: the first and last of them spare the lookup.
  std::string_view ersterTag, letzterTag;
  if (tage)
    for (auto t = tage->constBegin(); t != tage->constEnd(); ++t) {
      if (ersterTag.empty() || sicht(t.key()) < ersterTag)
        ersterTag = sicht(t.key());
      if (sicht(t.key()) > letzterTag)
        letzterTag = sicht(t.key());
    }
  TRohNummern texte, kategorien;
  TTage kalender;
  QStringList kategorieIDs;       // per category number
  std::vector<int> kategorieArt;  // per category number: its kind code, 0 when the book has no such category
  TPaare paare;  // text number << 32 | category number
  quint64 offen = TPaare::Keins;  // the booking still to be counted, and its date
  int offenTag = TTage::Leer;
  auto zaehle = [&] {
    if (offen == TPaare::Keins)
      return;
    TZaehler &z = paare[offen];
    ++z.Anzahl;
    if (kalender.Vergleiche(offenTag, z.Zuletzt) > 0)
      z.Zuletzt = offenTag;
    offen = TPaare::Keins;
  };
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const int art = sqlite3_column_int(st, 2);
    const bool lernbar = lernen && art >= 1 && art <= 4;
    if (!tage && !lernbar)
      continue;
    // The date statement binds a text, so only a stored text can be the same day.
    const bool tagText = tage && sqlite3_column_type(st, 3) == SQLITE_TEXT;
    const QByteArrayView datum = roh(3);
    if (tagText && sicht(datum) >= ersterTag && sicht(datum) <= letzterTag) {
      if (TTag *t = tage->value(datum)) {
        const QByteArrayView b = roh(4);
        const qint64 cent = b.data() ? GespeicherteCent(b.data(), int(b.size())) : -1;
        if (t->Betraege.contains(cent))
          t->Gespeichert.append({cent, Vergleichstext(QString::fromUtf8(roh(0))), art});
      }
    }
    if (!lernbar)
      continue;
    bool neu = false;
    const int kat = kategorien.Nummer(roh(1), &neu);
    if (neu) {
      kategorieIDs.append(QString::fromUtf8(kategorien.Wert(kat)));
      kategorieArt.push_back(FKategorieArt.value(kategorieIDs.last(), 0));
    }
    if (kategorieArt[size_t(kat)] != art)
      continue;
    // A booking is counted while the next one is read: its place in the table is far away in
    // memory and arrives meanwhile.
    zaehle();
    offen = quint64(texte.Nummer(roh(0))) << 32 | quint32(kat);
    offenTag = kalender.Code(datum);
    paare.Vormerken(offen);
  }
  zaehle();
  if (rc != SQLITE_DONE)
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), sql, rc);
  if (!lernen)
    return;

  // The keys a text teaches.
  QList<QStringList> schluessel(texte.Anzahl());
  for (int i = 0; i < texte.Anzahl(); ++i) {
    const QString text = QString::fromUtf8(texte.Wert(i));
    QStringList &s = schluessel[i];
    s << Vorschlagsschluessel(text);
    // An imported text starts with the party: "REWE Markt, Einkauf 12.03." also teaches "rewe markt".
    const qsizetype komma = text.indexOf(QStringLiteral(", "));
    if (komma > 0)
      s << Vorschlagsschluessel(text.left(komma));
    s.removeAll(QString());
  }
  // Per kind code and key: each category's count and latest date.
  QHash<QString, QHash<QString, TZaehler>> gelernt[5];
  paare.FuerAlle([&](quint64 paar, const TZaehler &p) {
    const int kat = int(paar & 0xFFFFFFFFu);
    for (const QString &s : schluessel.at(int(paar >> 32))) {
      TZaehler &z = gelernt[kategorieArt[size_t(kat)]][s][kategorieIDs.at(kat)];
      z.Anzahl += p.Anzahl;
      if (kalender.Vergleiche(p.Zuletzt, z.Zuletzt) > 0)
        z.Zuletzt = p.Zuletzt;
    }
  });
  for (int art = 1; art <= 4; ++art)
    for (auto s = gelernt[art].constBegin(); s != gelernt[art].constEnd(); ++s) {
      // The category used most often; on a tie the one used last, then the smaller identifier.
      QString beste;
      TZaehler bestWert;
      for (auto k = s->constBegin(); k != s->constEnd(); ++k) {
        const TZaehler &z = k.value();
        const bool besser = beste.isEmpty() || z.Anzahl > bestWert.Anzahl
                            || (z.Anzahl == bestWert.Anzahl
                                && (kalender.Vergleiche(z.Zuletzt, bestWert.Zuletzt) > 0
                                    || (kalender.Vergleiche(z.Zuletzt, bestWert.Zuletzt) == 0 && k.key() < beste)));
        if (besser) {
          beste = k.key();
          bestWert = z;
        }
      }
      FBester[art].insert(s.key(), beste);
    }
  FGelernt = true;
}

QString TImportPruefung::Bester(const QString &schluessel, TKategorieArt art) const
{
  if (schluessel.isEmpty())
    return QString();
  return FBester[KategorieArtToCode(art)].value(schluessel);
}

QString TImportPruefung::Vorschlag(const TImportZeile &zeile, TKategorieArt art)
{
  if (art == kaNone)
    return QString();
  LiesBuchungen(nullptr);
  // First what the person chose before for the same party, then for the same text (digits aside).
  QString k = Bester(Vorschlagsschluessel(zeile.Empfaenger), art);
  if (k.isEmpty())
    k = Bester(Vorschlagsschluessel(zeile.Text), art);
  if (!k.isEmpty())
    return k;
  const int code = KategorieArtToCode(art);
  const QString alles = zeile.Empfaenger + QLatin1Char(' ') + zeile.Zweck + QLatin1Char(' ') + zeile.Text;
  for (const TImportRegel &r : FRegeln)
    if (FKategorieArt.value(r.KategorieID, 0) == code && !r.Text.trimmed().isEmpty()
        && alles.contains(r.Text.trimmed(), Qt::CaseInsensitive))
      return r.KategorieID;
  return QString();
}

namespace {
// A row of the import as the duplicate check within the import compares it.
struct TImportSchluessel {
  qint64 Tag;
  qint64 Cent;
  QString Text;
  bool operator==(const TImportSchluessel &o) const { return Tag == o.Tag && Cent == o.Cent && Text == o.Text; }
};

size_t qHash(const TImportSchluessel &k, size_t seed = 0)
{
  return qHashMulti(seed, k.Tag, k.Cent, k.Text);
}
}  // namespace

void TImportPruefung::Pruefe(TImportDaten &daten)
{
  QList<TImportZeile> &zeilen = daten.Zeilen;
  // The dates of the import with their amounts: only a stored booking of the same stored date and
  // one of those amounts can be a duplicate, so only those get their text compared.
  QHash<QDate, TTag> tage;
  for (const TImportZeile &z : zeilen)
    if (z.Fehler.isEmpty() && z.Datum.isValid())
      tage[z.Datum].Betraege.insert(std::abs(z.Cent));
  QList<QByteArray> formen;  // the dates as stored
  QHash<QByteArrayView, TTag *> nachForm;
  for (auto t = tage.begin(); t != tage.end(); ++t) {
    formen.append(DateToStored(t.key()).toUtf8());
    nachForm.insert(QByteArrayView(formen.last()), &t.value());
  }
  LiesBuchungen(&nachForm);
  QHash<TImportSchluessel, int> imImport;  // date, amount and text -> first row
  for (int i = 0; i < zeilen.size(); ++i) {
    TImportZeile &z = zeilen[i];
    z.Art = ArtVorschlag(z);
    z.DoppeltMit.clear();
    if (!z.Fehler.isEmpty()) {
      z.Status = TZeilenStatus::Fehlerhaft;
      z.KategorieID.clear();
      z.Ausgewaehlt = false;
      continue;
    }
    const QString vergleich = Vergleichstext(z.Text);
    const qint64 betrag = std::abs(z.Cent);
    bool doppelt = false;
    const auto tag = tage.constFind(z.Datum);
    if (tag != tage.constEnd())
      for (const TTag::TGespeichert &g : tag->Gespeichert) {
        // A stored income only matches money in, a stored spending only money out.
        const TKategorieArt art = CodeToKategorieArt(g.Art);
        if (g.Cent == betrag && g.Text == vergleich && !(art == kaEinnahmen && z.Cent < 0)
            && !(art == kaAusgaben && z.Cent > 0)) {
          doppelt = true;
          z.DoppeltMit = QStringLiteral("im Vermögensbuch");
          break;
        }
      }
    const TImportSchluessel schluessel{z.Datum.toJulianDay(), z.Cent, vergleich};
    const auto frueher = imImport.constFind(schluessel);
    if (!doppelt && frueher != imImport.constEnd()) {
      doppelt = true;
      z.DoppeltMit = ZeilenOrt(daten, zeilen.at(*frueher));
    } else if (frueher == imImport.constEnd()) {
      imImport.insert(schluessel, i);
    }
    z.Status = doppelt ? TZeilenStatus::Doppelt : TZeilenStatus::Neu;
    z.Ausgewaehlt = !doppelt;
    z.KategorieID = Vorschlag(z, z.Art);
  }
}
