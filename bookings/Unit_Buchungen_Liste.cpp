/*
 * Turns the list filters into a bound SELECT and supplies the grid's titles, amount columns and
 * cell texts. The filter is copied to and from the saved settings. Its conditions are stacked
 * behind a single WHERE, so any combination of search, kind and period gives valid SQL. Each
 * kind's category list is flattened from the category tree into display entries with an
 * ID-to-position hash. The model uses these lists to show category texts. Lade must run before
 * IndexOf and KategorieText return anything but -1 and an empty text.
 */
#include "Unit_Buchungen_Liste.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"
#include "Unit_Kategorie_Liste.h"

TBuchungsFilter FilterAusEinstellungen(const TBuchungenEinstellungen &e)
{
  return {e.Ansicht, e.Von, e.Bis, e.Buchungsart, e.Suche, e.SuchFeld};
}

void FilterInEinstellungen(const TBuchungsFilter &f, TBuchungenEinstellungen &e)
{
  e.Ansicht = f.Ansicht;
  // Only the first ten characters of each bound are written back; anything after them is dropped
  // from the settings.
  e.Von = f.Von.left(10);
  e.Bis = f.Bis.left(10);
  e.Buchungsart = f.Buchungsart;
  e.Suche = f.Suche;
  e.SuchFeld = f.SuchFeld;
}

const QStringList &BuchungsartFilterNamen()
{
  // Built once on the first call and shared afterwards. The order is fixed: index 0 is "Alle
  // Buchungsarten", then one name per entry of KategorieArten, then the two combined filters. A
  // kind filter index is therefore a position in this list.
  static const QStringList names = [] {
    QStringList n = {QStringLiteral("Alle Buchungsarten")};
    for (TKategorieArt art : KategorieArten)
      n << KategorieArtName(art);
    n << QStringLiteral("Aktiva-Passiva") << QStringLiteral("Einnahmen-Ausgaben");
    return n;
  }();
  return names;
}

const QStringList &SuchFeldNamen()
{
  static const QStringList names = {QStringLiteral("Buchungstext"), QStringLiteral("Rechn-Nr.")};
  return names;
}

TSqlBedingung SuchBedingung(const QString &prefix, const TBuchungsFilter &f)
{
  if (f.Suche.isEmpty())
    return {};
  // Any SuchFeld other than 1 searches Buchungstext, so an out-of-range index falls back to it.
  const QString column = f.SuchFeld == 1 ? QStringLiteral("Beleg") : QStringLiteral("Buchungstext");
  // The text is bound with "%" on both sides. Searching "Miete" binds "%Miete%" and matches it
  // anywhere in the column.
  return {prefix + QStringLiteral(" (") + column + QStringLiteral(" LIKE ?)"),
          {QStringLiteral("%") + f.Suche + QStringLiteral("%")}};
}

TSqlAnweisung BuchungenAnweisung(const TBuchungsFilter &f, const QDate &heute)
{
  QStringList lines = {QStringLiteral("SELECT Buchungs_ID"), QStringLiteral(",Kategorie_ID"), QStringLiteral(",Datum"),
                       QStringLiteral(",Buchungsart"),       QStringLiteral(",Buchungstext"), QStringLiteral(",Beleg"),
                       QStringLiteral(",Betrag"),            QStringLiteral("FROM tab_buchungen")};
  QVariantList params;
  bool first = true;
  // Yields "WHERE" on its first call and "AND" on every later one. Call it only when a line is
  // really added, since each call uses up the WHERE.
  auto prefix = [&first]() {
    const QString p = first ? QStringLiteral("WHERE") : QStringLiteral("AND");
    first = false;
    return p;
  };
  if (!f.Suche.isEmpty()) {
    const TSqlBedingung s = SuchBedingung(prefix(), f);
    lines << s.Text;
    params << s.Params;
  }
  // A filter naming one kind compares Buchungsart with that kind's code, written as a quoted text.
  // The two combined filters use fixed code lists instead. Any other index adds no kind condition.
  if (const TKategorieArt art = FilterKategorieArt(f.Buchungsart); art != kaNone)
    lines << prefix() + QStringLiteral(" (Buchungsart='") + QString::number(KategorieArtToCode(art)) +
               QStringLiteral("')");
  else if (f.Buchungsart == bfAktivaPassiva)
    lines << prefix() + QStringLiteral(" (Buchungsart IN (1,2))");
  else if (f.Buchungsart == bfEinnahmenAusgaben)
    lines << prefix() + QStringLiteral(" (Buchungsart IN (3,4))");
  // The period is added only for an index above 0 whose bounds ZeitraumGrenzen reports as valid.
  // Invalid bounds leave the list unrestricted by date.
  if (f.Ansicht > 0 && ZeitraumGrenzen(f.Ansicht, f.Von, f.Bis, heute).Gueltig) {
    const TSqlBedingung z = ZeitraumBedingung(prefix(), f.Ansicht, f.Von, f.Bis, heute);
    lines << z.Text;
    params << z.Params;
  }
  // The model numbers rows in the order they arrive, so the numbers follow the date.
  lines << QStringLiteral("ORDER BY Datum");
  return {SqlLines(lines), params};
}

const QStringList &SpaltenTitel()
{
  static const QStringList titles = {
    QStringLiteral("Nr"),        QStringLiteral("Buchungs-|Datum"),        QStringLiteral("Buchungstext"),
    QStringLiteral("Kategorie"), QStringLiteral("Rechn-Nr.|Vertrag-Nr."), QStringLiteral("Aktiva|Einnahme"),
    QStringLiteral("Passiva|Ausgabe"),
  };
  return titles;
}

const QList<int> &SpaltenStandardBreiten()
{
  static const QList<int> widths = {45, 80, 200, 200, 100, 65, 65};
  return widths;
}

// A single-kind filter names the visible amount column after its kind and hides the other one. The
// combined filters show both columns, named after their two kinds. Any other index, including
// "all", shows both with the general titles of SpaltenTitel.
TBetragSpalten BetragSpalten(int filterIndex)
{
  switch (filterIndex) {
  case bfAktiva: return {BuchungsArtName(kaAktiva), true, QString(), false};
  case bfPassiva: return {QString(), false, BuchungsArtName(kaPassiva), true};
  case bfEinnahmen: return {BuchungsArtName(kaEinnahmen), true, QString(), false};
  case bfAusgaben: return {QString(), false, BuchungsArtName(kaAusgaben), true};
  case bfAktivaPassiva: return {BuchungsArtName(kaAktiva), true, BuchungsArtName(kaPassiva), true};
  case bfEinnahmenAusgaben: return {BuchungsArtName(kaEinnahmen), true, BuchungsArtName(kaAusgaben), true};
  default: return {SpaltenTitel().at(spSoll), true, SpaltenTitel().at(spHaben), true};
  }
}

// -1 matches no column, so a booking of kaNone or of an unlisted kind shows its amount in neither
// amount column.
int BetragSpalte(TKategorieArt art)
{
  switch (art) {
  case kaAktiva:
  case kaEinnahmen: return spSoll;
  case kaPassiva:
  case kaAusgaben: return spHaben;
  case kaNone: break;
  }
  return -1;
}

// An amount FormatAmount cannot read comes back empty and is replaced by "0,00" before the
// thousands pattern is applied.
QString BetragAnzeige(const QString &stored)
{
  QString text = FormatAmount(stored, 7, 2);
  if (text.isEmpty())
    text = QStringLiteral("0,00");
  return FormatAmountPattern(text, QStringLiteral("#,##0.00"));
}

void TKategorieListe::Clear()
{
  FEintraege.clear();
  FIndex.clear();
}

// Clear first, so a reload replaces the entries instead of appending to them. Each main category
// is followed directly by its subcategories, whose text is "Main:Sub".
void TKategorieListe::Lade(Database &db, TKategorieArt art)
{
  Clear();
  for (const TKategorieKnoten &knoten : LadeKategorieBaum(db, art)) {
    const QString &main = knoten.Daten.Bezeichnung;
    FEintraege.append({main, knoten.Daten});
    for (const TKategorieData &unter : knoten.Unterkategorien)
      FEintraege.append({main + QStringLiteral(":") + unter.Bezeichnung, unter});
  }
  FIndex.reserve(FEintraege.size());
  // Runs backwards so that, for an ID that occurs more than once, the lowest position is inserted
  // last and wins. This keeps IndexOf at the first entry.
  for (int i = FEintraege.size() - 1; i >= 0; --i)
    FIndex.insert(FEintraege.at(i).Data.KategorieID, i);
}

QStringList TKategorieListe::Texte() const
{
  QStringList texts;
  texts.reserve(FEintraege.size());
  for (const TKategorieEintrag &e : FEintraege)
    texts << e.Text;
  return texts;
}

int TKategorieListe::IndexOf(const QString &kategorieID) const
{
  return FIndex.value(kategorieID, -1);
}

QString TKategorieListe::KategorieText(const QString &kategorieID) const
{
  const int i = IndexOf(kategorieID);
  // An unknown or empty ID gives an empty text.
  return i < 0 ? QString() : FEintraege.at(i).Text;
}

void TKategorieListen::LadeAlle(Database &db)
{
  // Each kind in KategorieArten reloads its own list from the database.
  for (TKategorieArt art : KategorieArten)
    Liste(art)->Lade(db, art);
}

const TKategorieListe *TKategorieListen::Liste(TKategorieArt art) const
{
  switch (art) {
  case kaAktiva: return &FAktivaListe;
  case kaPassiva: return &FPassivaListe;
  case kaEinnahmen: return &FEinnahmeListe;
  case kaAusgaben: return &FAusgabeListe;
  case kaNone: break;
  }
  return nullptr;
}

TKategorieListe *TKategorieListen::Liste(TKategorieArt art)
{
  // Reuses the const switch and casts the constness away; the object reached through this overload
  // is itself non-const.
  return const_cast<TKategorieListe *>(static_cast<const TKategorieListen *>(this)->Liste(art));
}
