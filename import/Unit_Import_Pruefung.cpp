#include "Unit_Import_Pruefung.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"
#include "Unit_NativeQuery.h"
#include "Unit_SQL_Utils.h"

#include <cmath>
#include <sqlite3.h>
#include <stdexcept>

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
  return text.simplified().toCaseFolded();
}

QString TImportPruefung::Vorschlagsschluessel(const QString &text)
{
  QString out;
  out.reserve(text.size());
  bool blank = false;
  for (QChar c : text) {
    if (c.isLetter()) {
      if (blank && !out.isEmpty())
        out += QLatin1Char(' ');
      blank = false;
      out += c.toCaseFolded();
    } else {
      blank = true;
    }
  }
  return out;
}

TKategorieArt TImportPruefung::ArtVorschlag(const TImportZeile &zeile)
{
  return zeile.Cent >= 0 ? kaEinnahmen : kaAusgaben;
}

TImportPruefung::TImportPruefung(Database &db) : FDb(db)
{
  for (const TRow &r : db.Select(QStringLiteral("SELECT Kategorie_ID,Art FROM tab_kategorien")))
    FKategorieArt.insert(r.at(0).toString(), r.at(1).toInt());
  // The earlier bookings in one pass, straight on SQLite; most books repeat their texts and
  // categories, so each distinct text is keyed and each category converted once.
  QHash<QByteArray, QStringList> schluessel;
  QHash<QByteArray, QString> kategorien;
  const QString sql = QStringLiteral("SELECT Buchungstext,Kategorie_ID,Buchungsart,Datum FROM tab_buchungen");
  sqlite3 *h = db.NativeHandle();
  if (!h)
    throw NotOpenError(sql);
  sqlite3_stmt *st = nullptr;
  if (sqlite3_prepare_v2(h, "SELECT Buchungstext,Kategorie_ID,Buchungsart,Datum FROM tab_buchungen", -1, &st, nullptr) != SQLITE_OK)
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), sql, sqlite3_errcode(h));
  struct TFertig {
    sqlite3_stmt *S;
    ~TFertig() { sqlite3_finalize(S); }
  } fertig{st};
  auto bytes = [st](int c) {
    return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
  };
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const int art = sqlite3_column_int(st, 2);
    if (art < 1 || art > 4)
      continue;
    const QByteArray katRoh = bytes(1);
    auto k = kategorien.find(katRoh);
    if (k == kategorien.end())
      k = kategorien.insert(katRoh, QString::fromUtf8(katRoh));
    if (FKategorieArt.value(*k, 0) != art)
      continue;
    const QByteArray textRoh = bytes(0);
    auto it = schluessel.find(textRoh);
    if (it == schluessel.end()) {
      const QString text = QString::fromUtf8(textRoh);
      QStringList s{Vorschlagsschluessel(text)};
      // An imported text starts with the party: "REWE Markt, Einkauf 12.03." also teaches "rewe markt".
      const qsizetype komma = text.indexOf(QStringLiteral(", "));
      if (komma > 0)
        s << Vorschlagsschluessel(text.left(komma));
      s.removeAll(QString());
      it = schluessel.insert(textRoh, s);
    }
    if (it->isEmpty())
      continue;
    const QByteArray datum = bytes(3);
    for (const QString &s : *it) {
      TZaehler &z = FGelernt[art][s][*k];
      ++z.Anzahl;
      if (datum > z.Zuletzt)
        z.Zuletzt = datum;
    }
  }
  if (rc != SQLITE_DONE)
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), sql, rc);
  FRegeln = LadeImportRegeln(db);
}

QString TImportPruefung::Bester(const QString &schluessel, TKategorieArt art) const
{
  const int code = KategorieArtToCode(art);
  const auto it = FGelernt[code].constFind(schluessel);
  if (schluessel.isEmpty() || it == FGelernt[code].constEnd())
    return QString();
  QString beste;
  TZaehler bestWert;
  for (auto k = it->constBegin(); k != it->constEnd(); ++k) {
    const TZaehler &z = k.value();
    const bool besser = beste.isEmpty() || z.Anzahl > bestWert.Anzahl
                        || (z.Anzahl == bestWert.Anzahl && (z.Zuletzt > bestWert.Zuletzt
                                                            || (z.Zuletzt == bestWert.Zuletzt && k.key() < beste)));
    if (besser) {
      beste = k.key();
      bestWert = z;
    }
  }
  return beste;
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

void TImportPruefung::Pruefe(TImportDaten &daten)
{
  QList<TImportZeile> &zeilen = daten.Zeilen;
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
  for (const TImportZeile &z : zeilen) {
    if (!z.Fehler.isEmpty() || !z.Datum.isValid() || proTag.contains(z.Datum))
      continue;
    QList<TGespeichert> &liste = proTag[z.Datum];
    const QByteArray datum = DateToStored(z.Datum).toUtf8();
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, datum.constData(), int(datum.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto *b = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
      const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
      liste.append({b ? GespeicherteCent(b, sqlite3_column_bytes(st, 0)) : -1,
                    Vergleichstext(QString::fromUtf8(t, sqlite3_column_bytes(st, 1))), sqlite3_column_int(st, 2)});
    }
    if (rc != SQLITE_DONE)
      throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(h)), ImportDoppeltAnweisung(), rc);
  }
  QHash<QString, int> imImport;  // date, amount and text -> first row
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
    for (const TGespeichert &g : proTag.value(z.Datum)) {
      // A stored income only matches money in, a stored spending only money out.
      const TKategorieArt art = CodeToKategorieArt(g.Art);
      if (g.Cent == betrag && g.Text == vergleich && !(art == kaEinnahmen && z.Cent < 0) && !(art == kaAusgaben && z.Cent > 0)) {
        doppelt = true;
        z.DoppeltMit = QStringLiteral("im Vermögensbuch");
        break;
      }
    }
    const QString schluessel = QString::number(z.Datum.toJulianDay()) + QLatin1Char('|') + QString::number(z.Cent)
                               + QLatin1Char('|') + vergleich;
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
