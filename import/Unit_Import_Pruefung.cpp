#include "Unit_Import_Pruefung.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"
#include "Unit_NativeQuery.h"
#include "Unit_SQL_Utils.h"

#include <QSet>
#include <cmath>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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
// How often a category was used under one key, and when last (stored date form).
struct TZaehler {
  int Anzahl = 0;
  std::string Zuletzt;
};

void Zaehle(TZaehler &z, int anzahl, std::string_view datum)
{
  z.Anzahl += anzahl;
  if (datum > z.Zuletzt)
    z.Zuletzt = datum;
}

// Raw values of one column, numbered as they first occur; the views point into kept copies.
class TNummern {
public:
  // The number of the value and whether it is new.
  std::pair<int, bool> Nummer(const char *p, int n)
  {
    const QByteArrayView v(p, n);
    const auto it = FIndex.constFind(v);
    if (it != FIndex.constEnd())
      return {*it, false};
    FWerte.append(QByteArray(p, n));
    const int nr = int(FWerte.size() - 1);
    FIndex.insert(QByteArrayView(FWerte.last()), nr);
    return {nr, true};
  }
  const QByteArray &Wert(int nr) const { return FWerte.at(nr); }
  int Anzahl() const { return int(FWerte.size()); }

private:
  QList<QByteArray> FWerte;  // a QByteArray's characters stay put when the list grows
  QHash<QByteArrayView, int> FIndex;
};
}  // namespace

TImportPruefung::TImportPruefung(Database &db) : FDb(db)
{
  for (const TRow &r : db.Select(QStringLiteral("SELECT Kategorie_ID,Art FROM tab_kategorien")))
    FKategorieArt.insert(r.at(0).toString(), r.at(1).toInt());
  // The earlier bookings in one pass straight on SQLite, counted per distinct text and category
  // on the raw bytes: books repeat their texts, so keys and strings are made once per pair, not
  // once per booking.
  const QString sql = QStringLiteral("SELECT Buchungstext,Kategorie_ID,Buchungsart,Datum FROM tab_buchungen");
  sqlite3 *h = db.NativeHandle();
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
  TNummern texte, kategorien;
  QList<int> kategorieArt;  // per category number: its kind code, 0 when the book has no such category
  QHash<quint64, TZaehler> paare;  // text number << 32 | category number
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const int art = sqlite3_column_int(st, 2);
    if (art < 1 || art > 4)
      continue;
    const auto *k = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
    const auto [kat, neueKat] = kategorien.Nummer(k, sqlite3_column_bytes(st, 1));
    if (neueKat)
      kategorieArt.append(FKategorieArt.value(QString::fromUtf8(kategorien.Wert(kat)), 0));
    if (kategorieArt.at(kat) != art)
      continue;
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
    const int text = texte.Nummer(t, sqlite3_column_bytes(st, 0)).first;
    const auto *d = reinterpret_cast<const char *>(sqlite3_column_text(st, 3));
    Zaehle(paare[quint64(text) << 32 | quint32(kat)], 1, std::string_view(d ? d : "", size_t(sqlite3_column_bytes(st, 3))));
  }
  if (rc != SQLITE_DONE)
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), sql, rc);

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
  for (auto p = paare.constBegin(); p != paare.constEnd(); ++p) {
    const int kat = int(p.key() & 0xFFFFFFFFu);
    const QString id = QString::fromUtf8(kategorien.Wert(kat));
    for (const QString &s : schluessel.at(int(p.key() >> 32)))
      Zaehle(gelernt[kategorieArt.at(kat)][s][id], p->Anzahl, p->Zuletzt);
  }
  for (int art = 1; art <= 4; ++art)
    for (auto s = gelernt[art].constBegin(); s != gelernt[art].constEnd(); ++s) {
      QString beste;
      TZaehler bestWert;
      for (auto k = s->constBegin(); k != s->constEnd(); ++k) {
        const TZaehler &z = k.value();
        const bool besser = beste.isEmpty() || z.Anzahl > bestWert.Anzahl
                            || (z.Anzahl == bestWert.Anzahl
                                && (z.Zuletzt > bestWert.Zuletzt || (z.Zuletzt == bestWert.Zuletzt && k.key() < beste)));
        if (besser) {
          beste = k.key();
          bestWert = z;
        }
      }
      FBester[art].insert(s.key(), beste);
    }
  FRegeln = LadeImportRegeln(db);
}

QString TImportPruefung::Bester(const QString &schluessel, TKategorieArt art) const
{
  if (schluessel.isEmpty())
    return QString();
  return FBester[KategorieArtToCode(art)].value(schluessel);
}

QString TImportPruefung::Vorschlag(const TImportZeile &zeile, TKategorieArt art) const
{
  if (art == kaNone)
    return QString();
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
struct TGespeichert {
  qint64 Cent;
  QString Text;
  int Art;
};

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
  // The amounts of the import per date: only a stored booking of one of them can be a duplicate,
  // so only those get their text compared.
  QHash<QDate, QSet<qint64>> betraege;
  for (const TImportZeile &z : zeilen)
    if (z.Fehler.isEmpty() && z.Datum.isValid())
      betraege[z.Datum].insert(std::abs(z.Cent));
  // The stored bookings of each date of the import, read once per date.
  QHash<QDate, QList<TGespeichert>> proTag;
  sqlite3 *h = FDb.NativeHandle();
  if (!h)
    throw NotOpenError(ImportDoppeltAnweisung());
  sqlite3_stmt *st = nullptr;
  const QByteArray sql = ImportDoppeltAnweisung().toUtf8();
  if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), ImportDoppeltAnweisung(), sqlite3_errcode(h));
  struct TFertig {
    sqlite3_stmt *S;
    ~TFertig() { sqlite3_finalize(S); }
  } fertig{st};
  for (auto tag = betraege.constBegin(); tag != betraege.constEnd(); ++tag) {
    QList<TGespeichert> &liste = proTag[tag.key()];
    const QByteArray datum = DateToStored(tag.key()).toUtf8();
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, datum.constData(), int(datum.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto *b = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
      const qint64 cent = b ? GespeicherteCent(b, sqlite3_column_bytes(st, 0)) : -1;
      if (!tag->contains(cent))
        continue;
      const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
      liste.append({cent, Vergleichstext(QString::fromUtf8(t, sqlite3_column_bytes(st, 1))), sqlite3_column_int(st, 2)});
    }
    if (rc != SQLITE_DONE)
      throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), ImportDoppeltAnweisung(), rc);
  }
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
    const auto gespeichert = proTag.constFind(z.Datum);
    if (gespeichert != proTag.constEnd())
      for (const TGespeichert &g : *gespeichert) {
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
