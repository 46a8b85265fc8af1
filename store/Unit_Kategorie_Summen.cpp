/*
 * Builds one grouped SUM statement per booking kind, with the period condition appended and its
 * parameters passed on unchanged, then turns each row into a labelled amount and adds it to a
 * running total.
 */
#include "Unit_Kategorie_Summen.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"

#include <QStringList>

TSqlBedingung KategorieSummenAnweisung(TKategorieArt art, const TSqlBedingung &zeitraum)
{
  QStringList lines = {
    QStringLiteral("SELECT k.Bezeichnung"),
    QStringLiteral(",SUM(b.Betrag) AS Betrag"),
    QStringLiteral(",(SELECT Bezeichnung FROM tab_kategorien g WHERE (g.Kategorie_ID=k.Unterkat_ID)) AS Hauptkat"),
    QStringLiteral("FROM tab_kategorien k"),
    QStringLiteral("JOIN tab_buchungen b ON (b.Kategorie_ID=k.Kategorie_ID)"),
    QStringLiteral("WHERE (k.Art=") + QString::number(KategorieArtToCode(art)) + QStringLiteral(")"),
    QStringLiteral("AND (b.Betrag IS NOT NULL)"),
  };
  if (!zeitraum.IsEmpty())
    lines << zeitraum.Text;
  // In SQLite NULL sorts first, so main categories, whose Hauptkat subselect finds no row, come
  // before subcategories.
  lines << QStringLiteral("GROUP BY k.Kategorie_ID") << QStringLiteral("ORDER BY Hauptkat,k.Bezeichnung");
  return {SqlLines(lines), zeitraum.Params};
}

TKategorieSummen KategorieSummen(Database &db, TKategorieArt art, const TSqlBedingung &zeitraum)
{
  TKategorieSummen result;
  const TSqlBedingung anweisung = KategorieSummenAnweisung(art, zeitraum);
  const TRows rows = db.Select(anweisung.Text, anweisung.Params);
  for (const TRow &row : rows) {
    QString betrag = SumToText(row.value(1));
    if (betrag.isEmpty())
      betrag = QStringLiteral("0,00");
    // Width 0 adds no padding; once an amount fails to parse, Gesamt becomes empty and stays
    // empty, because an empty operand fails too.
    result.Gesamt = CalcAmounts(result.Gesamt, betrag, 0, 0);
    QString label = row.value(0).toString();
    const QString haupt = row.value(2).toString();
    if (!haupt.trimmed().isEmpty())
      label = haupt + QLatin1Char(':') + label;
    result.Zeilen.append({label, betrag});
  }
  return result;
}
