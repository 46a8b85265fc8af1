/*
 * Supplies the texts of the details panel: the joined display name, the formatted total of a
 * category and its subcategories, and the stored description. Each query is bound to the
 * identifier, and a blank identifier returns a default at once.
 */
#include "Unit_Kategorien_Details.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"

QString KategorieAnzeigeName(const QString &hauptName, const QString &name)
{
  return hauptName.isEmpty() ? name : hauptName + QLatin1Char(':') + name;
}

QString GetGesamtwert(Database &db, const QString &aKategorieID)
{
  const QString null = QStringLiteral("0,00");
  if (aKategorieID.trimmed().isEmpty())
    return null;
  // One row for the category and one per subcategory, each with the sum of its own bookings;
  // a category without any amount gives no row.
  QSqlQuery q = db.Run(SqlLines({
                         QStringLiteral("SELECT DISTINCT"),
                         QStringLiteral("k.Kategorie_ID"),
                         QStringLiteral(",(SELECT SUM(Betrag) FROM tab_buchungen b"),
                         QStringLiteral(" WHERE (b.Kategorie_ID=k.Kategorie_ID)) AS Betrag"),
                         QStringLiteral("FROM tab_kategorien k"),
                         QStringLiteral("LEFT JOIN tab_buchungen USING(Kategorie_ID)"),
                         QStringLiteral("WHERE ((k.Kategorie_ID=?)"),
                         QStringLiteral("OR (k.Unterkat_ID=?))"),
                         QStringLiteral("AND (Betrag IS NOT NULL)"),
                       }),
                       {aKategorieID, aKategorieID});
  // The total starts at "0,00". Each row's amount, with an empty one read as "0,00", is combined
  // into it by CalcAmounts, and the pattern formats the result. With no rows the total stays
  // "0,00".
  QString summe = null;
  while (NextRow(q)) {
    QString betrag = q.value(1).toString();
    if (betrag.isEmpty())
      betrag = null;
    summe = CalcAmounts(summe, betrag, 0, 0);
  }
  return FormatAmountPattern(summe, QStringLiteral("#,##0.00"));
}

QString LadeKategorieBeschreibung(Database &db, const QString &aKategorieID)
{
  if (aKategorieID.trimmed().isEmpty())
    return QString();
  // The description is read by column name, so it is found whatever the column order of SELECT *
  // is.
  QSqlQuery q = db.Run(QStringLiteral("SELECT * FROM tab_kategorien WHERE Kategorie_ID=?"), {aKategorieID});
  if (!NextRow(q))
    return QString();
  return q.value(QStringLiteral("Beschreibung")).toString();
}
