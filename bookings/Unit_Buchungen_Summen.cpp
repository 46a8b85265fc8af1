/*
 * Computes the totals per booking kind under the list's search and period filters. SummenAnweisung
 * builds one SELECT with a SUM column for each kind the filter includes. BerechneSummen reads
 * those columns back in the same KategorieArten order, filling the text totals by kind code and
 * one chart slice per kind. Both loops must skip kinds by the same ArtImFilter test, or columns
 * would be matched to the wrong kinds.
 */
#include "Unit_Buchungen_Summen.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"

#include <QSqlQuery>

TBuchungsSummen::TBuchungsSummen()
{
  for (QString &s : Summe)
    s = QStringLiteral("0,00");
}

TSqlAnweisung SummenAnweisung(const TBuchungsFilter &f, const QDate &heute)
{
  // One pass over the matching bookings sums all included kinds at once (four sub-selects would
  // read the table four times).
  const TSqlBedingung suche = SuchBedingung(QStringLiteral("AND"), f);
  const TSqlBedingung zeitraum =
    f.Ansicht > 0 ? ZeitraumBedingung(QStringLiteral("AND"), f.Ansicht, f.Von, f.Bis, heute) : TSqlBedingung();
  QStringList lines = {QStringLiteral("SELECT")};
  QStringList arten;
  for (TKategorieArt art : KategorieArten) {
    if (!ArtImFilter(art, f.Buchungsart))
      continue;
    const QString code = QStringLiteral("'") + QString::number(KategorieArtToCode(art)) + QStringLiteral("'");
    // The first SUM gets no leading comma and each later one starts with ","; every column is
    // named after its kind.
    lines << (arten.isEmpty() ? QString() : QStringLiteral(",")) + QStringLiteral("SUM(CASE WHEN Buchungsart=") + code +
               QStringLiteral(" THEN Betrag END) AS ") + KategorieArtName(art);
    arten << code;
  }
  lines << QStringLiteral("FROM tab_buchungen");
  lines << QStringLiteral("WHERE (Buchungsart IN (") + arten.join(QLatin1Char(',')) + QStringLiteral("))");
  QVariantList params;
  // Search and period conditions are appended only when present, each with its own bound values in
  // statement order.
  for (const TSqlBedingung *c : {&suche, &zeitraum}) {
    if (c->IsEmpty())
      continue;
    lines << c->Text;
    params << c->Params;
  }
  return {SqlLines(lines), params};
}

TBuchungsSummen BerechneSummen(Database &db, const TBuchungsFilter &f, const QDate &heute)
{
  TBuchungsSummen result;
  const TSqlAnweisung a = SummenAnweisung(f, heute);
  QSqlQuery q = db.Run(a.Text, a.Params);
  // Without a result row every total stays "0,00" and no slice is added.
  if (!NextRow(q))
    return result;
  int column = 0;
  for (TKategorieArt art : KategorieArten) {
    if (!ArtImFilter(art, f.Buchungsart))
      continue;
    const int code = KategorieArtToCode(art);
    const QVariant value = q.value(column++);
    QString t = SumToText(value);
    // An empty text from SumToText, for example for a kind with no matching bookings, counts as
    // "0,00", so the slice value and the total agree.
    if (t.isEmpty())
      t = QStringLiteral("0,00");
    result.Scheiben.append({code, AmountValue(t), KategorieArtName(art), ArtFarbeStark(code)});
    result.Summe[code] = t;
  }
  return result;
}
