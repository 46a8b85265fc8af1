/*
 * Builds the data behind the evaluation view: the fixed table of nine modes, which booking kinds
 * each mode covers, their colours, and the pie slices read from the bookings. ArtSummen gets its
 * statement from ArtSummenAnweisung, which makes one sub-select per kind in ModusArten order, then
 * reads the single result row back by column position in that same order. KategorieSummenPie
 * instead takes the category sums of the one kind ModusArt gives and adds the grand total as
 * footer. The period condition from AuswertungBedingung is placed inside every sub-select, so its
 * parameters repeat once per kind.
 */
#include "Unit_Auswertung_Daten.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"
#include "Unit_Kategorie_Summen.h"
#include "Unit_Var.h"

#include <QStringList>

const QList<TAuswertungModus> &AuswertungModi()
{
  // A static local, built on the first call and shared afterwards; each entry's Index equals its
  // position plus one, which lets callers look a mode up with at(Index - 1).
  static const QList<TAuswertungModus> modes = {
    {1, QStringLiteral("Buchungsarten"), QStringLiteral("Gesamtauswertung"), QStringLiteral("Gesamtauswertung")},
    {2, QStringLiteral("Buchungsarten"), QStringLiteral("Aktiva-Passiva"), QStringLiteral("Aktiva - Passiva")},
    {3, QStringLiteral("Buchungsarten"), QStringLiteral("Einnahmen-Ausgaben"), QStringLiteral("Einnahmen - Ausgaben")},
    {4, QStringLiteral("Kategorien"), QStringLiteral("Aktiva"), QStringLiteral("Aktiva nach Kategorien")},
    {5, QStringLiteral("Kategorien"), QStringLiteral("Passiva"), QStringLiteral("Passiva nach Kategorien")},
    {6, QStringLiteral("Kategorien"), QStringLiteral("Einnahmen"), QStringLiteral("Einnahmen nach Kategorien")},
    {7, QStringLiteral("Kategorien"), QStringLiteral("Ausgaben"), QStringLiteral("Ausgaben nach Kategorien")},
    {8, QStringLiteral("Statistik"), QStringLiteral("Aktiva-Passiva"), QStringLiteral("Aktiva - Passiva")},
    {9, QStringLiteral("Statistik"), QStringLiteral("Einnahmen-Ausgaben"), QStringLiteral("Einnahmen - Ausgaben")},
  };
  return modes;
}

// Any mode outside 4 to 7, such as 8, gives kaNone, which callers read as "not a category
// evaluation".
TKategorieArt ModusArt(int mode)
{
  // Modes 4 to 7 follow the kinds in their order.
  return mode >= 4 && mode <= 7 ? IndexToKategorieArt(mode - 4) : kaNone;
}

QList<TKategorieArt> ModusArten(int mode)
{
  // Mode 1, the category modes and any unknown number fall to all four kinds; the order matters
  // because ArtSummen reads columns by position and ErstelleVerlauf takes the first two entries.
  switch (mode) {
  case 2:
  case 8: return {kaAktiva, kaPassiva};
  case 3:
  case 9: return {kaEinnahmen, kaAusgaben};
  default: return {kaAktiva, kaPassiva, kaEinnahmen, kaAusgaben};
  }
}

QColor ArtFarbe(TKategorieArt art)
{
  return ArtFarbeStark(KategorieArtToCode(art));
}

const QList<QColor> &KategoriePalette()
{
  // An immediately run lambda fills the list once from 0xRRGGBB values; QColor::fromRgb sets alpha
  // to opaque.
  static const QList<QColor> palette = [] {
    const unsigned rgb[] = {
      0x4466A3, 0xF39C35, 0xF14C14, 0x4E97A8, 0x2B406B, 0x1D7B63, 0xB3080E, 0xF2C05D, 0x5DB79E, 0x707070, 0xF3EA8D,
      0xB4B4B4, 0x48CCFD, 0x86CD4D, 0x9A9A9A, 0xF7D284, 0x465F98, 0xA65F41, 0x9C7B48, 0x8C61D2, 0x758EAC, 0xFF8904,
      0xE2393E, 0xB5D197, 0x5DA5A1, 0xC45331, 0xE79609, 0xF6E84A, 0xB1A2A7, 0xC9A784, 0x8C7951, 0xD8CDB7, 0x086553,
      0xF7D87B, 0x016484, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
      0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF00,
      0x99CCFF, 0xFF99CC, 0xCCFFFF, 0xFFFFCC, 0xCCCCFF, 0x00CCCC, 0xCCCCCC, 0x009999, 0x999999, 0xFFCCCC, 0xFFCC66,
      0xCCCCFF, 0xFF9999, 0xFFFF99, 0x99CCFF, 0xCCFFCC};
    QList<QColor> colors;
    for (unsigned c : rgb)
      colors.append(QColor::fromRgb(c));
    return colors;
  }();
  return palette;
}

TSqlBedingung AuswertungBedingung(const TAuswertungZeitraum &z)
{
  // An unchecked box gives an empty condition, which ArtSummenAnweisung then leaves out; whether
  // both texts are dates is decided inside ZeitraumBedingung.
  if (!z.Aktiv)
    return {};
  return ZeitraumBedingung(QStringLiteral("AND"), ZeitraumNachDatum, z.Von, z.Bis, QDate());
}

QString AuswertungUntertitel(const TAuswertungZeitraum &z)
{
  if (!z.Aktiv)
    return QString();
  // The texts go in as typed, without reformatting, e.g. "vom 1.1.2023 bis 31.12.2023".
  return QStringLiteral("vom ") + z.Von + QStringLiteral(" bis ") + z.Bis;
}

TSqlBedingung ArtSummenAnweisung(int mode, const TSqlBedingung &zeitraum)
{
  TSqlBedingung s;
  // For mode 2 this yields "SELECT", "(SELECT SUM(Betrag) FROM tab_buchungen", "WHERE
  // (Buchungsart="<code>")", the period, ") AS <name>", then the same lines prefixed with "," for
  // the second kind.
  QStringList lines = {QStringLiteral("SELECT")};
  bool first = true;
  for (TKategorieArt art : ModusArten(mode)) {
    // The kind code is written into the text as a quoted literal, so s.Params holds only the
    // period's values, appended once per sub-select in the order of their placeholders.
    lines << (first ? QString() : QStringLiteral(",")) + QStringLiteral("(SELECT SUM(Betrag) FROM tab_buchungen")
          << QStringLiteral("WHERE (Buchungsart=\"") + QString::number(KategorieArtToCode(art)) + QStringLiteral("\")");
    if (!zeitraum.IsEmpty()) {
      lines << zeitraum.Text;
      s.Params << zeitraum.Params;
    }
    lines << QStringLiteral(") AS ") + KategorieArtName(art);
    first = false;
  }
  s.Text = SqlLines(lines);
  return s;
}

TAuswertungPie ArtSummen(Database &db, int mode, const TSqlBedingung &zeitraum)
{
  TAuswertungPie pie;
  const TSqlBedingung s = ArtSummenAnweisung(mode, zeitraum);
  // The statement always yields one row; rows.value(0) gives an empty row if none comes back, so
  // every column then reads as empty.
  const TRows rows = db.Select(s.Text, s.Params);
  const TRow row = rows.value(0);
  const QList<TKategorieArt> arten = ModusArten(mode);
  for (int i = 0; i < arten.size(); ++i) {
    QString betrag = SumToText(row.value(i));
    // SUM over no bookings is NULL in SQL; an empty text from SumToText becomes 0,00, so each kind
    // still gets a slice.
    if (betrag.isEmpty())
      betrag = QStringLiteral("0,00");
    // Kind slices carry a fixed colour, while category slices below leave QColor invalid so the
    // chart's palette chooses.
    pie.Scheiben.append({AmountValue(betrag), KategorieArtName(arten.at(i)), ArtFarbe(arten.at(i))});
  }
  return pie;
}

TAuswertungPie KategorieSummenPie(Database &db, int mode, const TSqlBedingung &zeitraum)
{
  TAuswertungPie pie;
  const TKategorieSummen summen = KategorieSummen(db, ModusArt(mode), zeitraum);
  for (const TKategorieSumme &z : summen.Zeilen)
    pie.Scheiben.append({AmountValue(z.Betrag), z.Label, QColor()});
  // The total is formatted with thousands separators and two decimals, as in "Gesamtsumme
  // 12.345,67".
  pie.Fuss = QStringLiteral("Gesamtsumme ") + FormatAmountPattern(summen.Gesamt, QStringLiteral("#,##0.00"));
  return pie;
}
