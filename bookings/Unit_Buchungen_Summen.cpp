#include "Unit_Buchungen_Summen.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"

#include <QSqlQuery>

TBuchungsSummen::TBuchungsSummen()
{
  for (QString &s : Summe)
    s = QStringLiteral("0,00");
}

QString SummenSpalte(int art)
{
  return KategorieArtName(CodeToKategorieArt(art));
}

TSqlAnweisung SummenAnweisung(const TBuchungsFilter &f, const QDate &heute)
{
  const TSqlBedingung suche = SuchBedingung(QStringLiteral("AND"), f);
  const TSqlBedingung zeitraum =
    f.Ansicht > 0 ? ZeitraumBedingung(QStringLiteral("AND"), f.Ansicht, f.Von, f.Bis, heute) : TSqlBedingung();
  QStringList lines = {QStringLiteral("SELECT")};
  QVariantList params;
  bool first = true;
  for (int art = 1; art <= 4; ++art) {
    if (!ArtImFilter(art, f.Buchungsart))
      continue;
    lines << (first ? QString() : QStringLiteral(",")) + QStringLiteral("(SELECT SUM(Betrag) FROM tab_buchungen");
    first = false;
    lines << QStringLiteral("WHERE (Buchungsart='") + QString::number(art) + QStringLiteral("')");
    if (!suche.IsEmpty()) {
      lines << suche.Text;
      params << suche.Params;
    }
    if (!zeitraum.IsEmpty()) {
      lines << zeitraum.Text;
      params << zeitraum.Params;
    }
    lines << QStringLiteral(") AS ") + SummenSpalte(art);
  }
  return {lines.join(QStringLiteral("\r\n")), params};
}

TBuchungsSummen BerechneSummen(Database &db, const TBuchungsFilter &f, const QDate &heute)
{
  TBuchungsSummen result;
  const TSqlAnweisung a = SummenAnweisung(f, heute);
  QSqlQuery q = db.Run(a.Text, a.Params);
  if (!NextRow(q))
    return result;
  int column = 0;
  for (int art = 1; art <= 4; ++art) {
    if (!ArtImFilter(art, f.Buchungsart))
      continue;
    const QVariant value = q.value(column++);
    QString t = SumToText(value);
    if (t.isEmpty())
      t = QStringLiteral("0,00");
    double v = 0;
    ParseAmount(PointToComma(t), v);
    result.Scheiben.append({art, v, KategorieArtName(CodeToKategorieArt(art)), ArtFarbeStark(art)});
    result.Summe[art] = t;
  }
  return result;
}
