#include "Unit_Bericht_Daten.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Zeitraum.h"
#include "Unit_Var.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {
const QString AmountPattern = QStringLiteral("#,##0.00");

QString KindName(int index)
{
  return KategorieArtName(CodeToKategorieArt(index + 1));
}
}  // namespace

TBerichtAnweisung BerichtAnweisung(const TBerichtAuswahl &a, const QDate &heute)
{
  const TSqlBedingung zeitraum = ZeitraumBedingung(QStringLiteral("AND"), a.Zeitraum, a.Von, a.Bis, heute);
  // Grouped by the category itself: two subcategories of the same name and sum stay two rows.
  QStringList lines = {
    QStringLiteral("SELECT k.Bezeichnung"),
    QStringLiteral(",SUM(b.Betrag) AS Betrag"),
    QStringLiteral(",(SELECT Bezeichnung FROM tab_kategorien g WHERE (g.Kategorie_ID=k.Unterkat_ID)) AS Hauptkat"),
    QStringLiteral("FROM tab_kategorien k"),
    QStringLiteral("JOIN tab_buchungen b ON (b.Kategorie_ID=k.Kategorie_ID)"),
    QStringLiteral("WHERE (k.Art=") + QString::number(a.Buchungsart + 1) + QStringLiteral(")"),
    QStringLiteral("AND (b.Betrag IS NOT NULL)"),
  };
  if (!zeitraum.IsEmpty())
    lines << zeitraum.Text;
  lines << QStringLiteral("GROUP BY k.Kategorie_ID") << QStringLiteral("ORDER BY Hauptkat,k.Bezeichnung");
  return {lines.join(QStringLiteral("\r\n")), zeitraum.Params};
}

QString BerichtZeitraumZeile(const TBerichtAuswahl &a, const QDate &heute)
{
  if (a.Zeitraum <= 0)
    return QStringLiteral("Alle Buchungen");
  if (a.Zeitraum == ZeitraumNachDatum)
    return QStringLiteral("Zeitraum ") + a.Von + QStringLiteral(" bis ") + a.Bis;
  const TZeitraum z = ZeitraumGrenzen(a.Zeitraum, a.Von, a.Bis, heute);
  return QStringLiteral("Zeitraum ") + DateToDisplay(z.Erster) + QStringLiteral(" bis ") + DateToDisplay(z.Letzter);
}

TBerichtDaten ErstelleBerichtDaten(Database &db, const QString &buchPfad, const TBerichtAuswahl &a,
                                   const QDate &heute)
{
  TBerichtDaten d;
  d.Titel = QStringLiteral("Vermögensbericht");
  d.Buch = QStringLiteral("Vermögensbuch: ") + QFileInfo(buchPfad).fileName();
  d.ZeitraumZeile = BerichtZeitraumZeile(a, heute);
  d.Buchungsart = QStringLiteral("Buchungsart: ") + KindName(a.Buchungsart);
  d.Caption = KindName(a.Buchungsart) + QStringLiteral(" | ") + ZeitraumNamen().value(a.Zeitraum);

  const TBerichtAnweisung anweisung = BerichtAnweisung(a, heute);
  QString total = QStringLiteral("0,00");
  const TRows rows = db.Select(anweisung.Text, anweisung.Params);
  for (const TRow &row : rows) {
    QString betrag = SumToText(row.value(1));
    if (betrag.isEmpty())
      betrag = QStringLiteral("0,00");
    total = CalcAmounts(total, betrag, 0, 0);
    QString label = row.value(0).toString();
    const QString haupt = row.value(2).toString();
    if (!haupt.trimmed().isEmpty())
      label = haupt + QLatin1Char(':') + label;
    d.Zeilen.append({label, FormatAmountPattern(betrag, AmountPattern)});
  }
  d.Gesamtsumme = FormatAmountPattern(total, AmountPattern);
  return d;
}
