#include "Unit_Buchungen_Liste.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Kategorie_Liste.h"


namespace {
const QString crlf = QStringLiteral("\r\n");
}

TBuchungsFilter FilterAusEinstellungen(const TBuchungenEinstellungen &e)
{
  return {e.Ansicht, e.Von, e.Bis, e.Buchungsart, e.Suche, e.SuchFeld};
}

void FilterInEinstellungen(const TBuchungsFilter &f, TBuchungenEinstellungen &e)
{
  e.Ansicht = f.Ansicht;
  e.Von = f.Von.left(10);
  e.Bis = f.Bis.left(10);
  e.Buchungsart = f.Buchungsart;
  e.Suche = f.Suche;
  e.SuchFeld = f.SuchFeld;
}

const QStringList &BuchungsartFilterNamen()
{
  static const QStringList names = {
    QStringLiteral("Alle Buchungsarten"), QStringLiteral("Aktiva"),   QStringLiteral("Passiva"),
    QStringLiteral("Einnahmen"),          QStringLiteral("Ausgaben"), QStringLiteral("Aktiva-Passiva"),
    QStringLiteral("Einnahmen-Ausgaben"),
  };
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
  const QString column = f.SuchFeld == 1 ? QStringLiteral("Beleg") : QStringLiteral("Buchungstext");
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
  if (f.Buchungsart >= 1 && f.Buchungsart <= 4)
    lines << prefix() + QStringLiteral(" (Buchungsart='") + QString::number(f.Buchungsart) + QStringLiteral("')");
  else if (f.Buchungsart == 5)
    lines << prefix() + QStringLiteral(" (Buchungsart IN (1,2))");
  else if (f.Buchungsart == 6)
    lines << prefix() + QStringLiteral(" (Buchungsart IN (3,4))");
  if (f.Ansicht > 0 && ZeitraumGrenzen(f.Ansicht, f.Von, f.Bis, heute).Gueltig) {
    const TSqlBedingung z = ZeitraumBedingung(prefix(), f.Ansicht, f.Von, f.Bis, heute);
    lines << z.Text;
    params << z.Params;
  }
  lines << QStringLiteral("ORDER BY Datum");
  return {lines.join(crlf), params};
}

bool ArtImFilter(int art, int filterIndex)
{
  switch (filterIndex) {
  case 0: return art >= 1 && art <= 4;
  case 5: return art == 1 || art == 2;
  case 6: return art == 3 || art == 4;
  default: return art >= 1 && art <= 4 && art == filterIndex;
  }
}

QColor ArtFarbeHell(int art)
{
  switch (art) {
  case 1: return QColor(0xCE, 0xEE, 0xCC);
  case 2: return QColor(0xFF, 0xD5, 0xD5);
  case 3: return QColor(0xD2, 0xE9, 0xFF);
  case 4: return QColor(0xFF, 0xEA, 0xC4);
  default: return QColor();
  }
}

QColor ArtFarbeStark(int art)
{
  switch (art) {
  case 1: return QColor(0x7C, 0xD6, 0x78);
  case 2: return QColor(0xFF, 0x9B, 0x9B);
  case 3: return QColor(0x7D, 0xBE, 0xFF);
  case 4: return QColor(0xFF, 0xC9, 0x64);
  default: return QColor();
  }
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

TBetragSpalten BetragSpalten(int filterIndex)
{
  switch (filterIndex) {
  case 1: return {QStringLiteral("Aktiva"), true, QString(), false};
  case 2: return {QString(), false, QStringLiteral("Passiva"), true};
  case 3: return {QStringLiteral("Einnahme"), true, QString(), false};
  case 4: return {QString(), false, QStringLiteral("Ausgabe"), true};
  case 5: return {QStringLiteral("Aktiva"), true, QStringLiteral("Passiva"), true};
  case 6: return {QStringLiteral("Einnahme"), true, QStringLiteral("Ausgabe"), true};
  default: return {SpaltenTitel().at(spSoll), true, SpaltenTitel().at(spHaben), true};
  }
}

int BetragSpalte(int art)
{
  if (art == 1 || art == 3)
    return spSoll;
  if (art == 2 || art == 4)
    return spHaben;
  return -1;
}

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

void TKategorieListe::Lade(Database &db, int art)
{
  Clear();
  for (const TKategorieKnoten &knoten : LadeKategorieBaum(db, art)) {
    const QString &main = knoten.Daten.Bezeichnung;
    FEintraege.append({main, knoten.Daten});
    for (const TKategorieData &unter : knoten.Unterkategorien)
      FEintraege.append({main + QStringLiteral(":") + unter.Bezeichnung, unter});
  }
  FIndex.reserve(FEintraege.size());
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
  return i < 0 ? QString() : FEintraege.at(i).Text;
}

void TKategorieListen::LadeAlle(Database &db)
{
  for (int art = 1; art <= 4; ++art)
    Liste(art)->Lade(db, art);
}

const TKategorieListe *TKategorieListen::Liste(int art) const
{
  switch (art) {
  case 1: return &FAktivaListe;
  case 2: return &FPassivaListe;
  case 3: return &FEinnahmeListe;
  case 4: return &FAusgabeListe;
  default: return nullptr;
  }
}

TKategorieListe *TKategorieListen::Liste(int art)
{
  return const_cast<TKategorieListe *>(static_cast<const TKategorieListen *>(this)->Liste(art));
}
