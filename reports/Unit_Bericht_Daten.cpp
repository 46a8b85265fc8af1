/*
 * Builds the asset report's data. Header texts come from the choice and the date alone; rows and
 * their total come from the category-sums query. The row read and BerichtAnweisung both build
 * their period filter through ZeitraumBedingung, and every amount is formatted with one pattern.
 */
#include "Unit_Bericht_Daten.h"

#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Zeitraum.h"
#include "Unit_Kategorie_Summen.h"
#include "Unit_Var.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {
const QString AmountPattern = QStringLiteral("#,##0.00");

// Every function here turns the Buchungsart index into the category kind through this helper.
TKategorieArt Art(const TBerichtAuswahl &a)
{
  return IndexToKategorieArt(a.Buchungsart);
}
}  // namespace

TBerichtAnweisung BerichtAnweisung(const TBerichtAuswahl &a, const QDate &heute)
{
  const TSqlBedingung zeitraum = ZeitraumBedingung(QStringLiteral("AND"), a.Zeitraum, a.Von, a.Bis, heute);
  const TSqlBedingung anweisung = KategorieSummenAnweisung(Art(a), zeitraum);
  return {anweisung.Text, anweisung.Params};
}

QString BerichtZeitraumZeile(const TBerichtAuswahl &a, const QDate &heute)
{
  // A Zeitraum of 0 or less means the period is not limited.
  if (a.Zeitraum <= 0)
    return QStringLiteral("Alle Buchungen");
  // A period chosen by date shows Von and Bis as they were entered; other periods show boundaries
  // computed from heute.
  if (a.Zeitraum == ZeitraumNachDatum)
    return QStringLiteral("Zeitraum ") + a.Von + QStringLiteral(" bis ") + a.Bis;
  const TZeitraum z = ZeitraumGrenzen(a.Zeitraum, a.Von, a.Bis, heute);
  return QStringLiteral("Zeitraum ") + DateToDisplay(z.Erster) + QStringLiteral(" bis ") + DateToDisplay(z.Letzter);
}

TBerichtDaten BerichtKopf(const QString &buchPfad, const TBerichtAuswahl &a, const QDate &heute)
{
  TBerichtDaten d;
  d.Titel = QStringLiteral("Vermögensbericht");
  d.Buch = QStringLiteral("Vermögensbuch: ") + QFileInfo(buchPfad).fileName();
  d.ZeitraumZeile = BerichtZeitraumZeile(a, heute);
  d.Buchungsart = QStringLiteral("Buchungsart: ") + KategorieArtName(Art(a));
  // An index missing from ZeitraumNamen leaves an empty name after the separator.
  d.Caption = KategorieArtName(Art(a)) + QStringLiteral(" | ") + ZeitraumNamen().value(a.Zeitraum);
  return d;
}

void LeseBerichtZeilen(Database &db, const TBerichtAuswahl &a, const QDate &heute, TBerichtDaten &d)
{
  const TSqlBedingung zeitraum = ZeitraumBedingung(QStringLiteral("AND"), a.Zeitraum, a.Von, a.Bis, heute);
  const TKategorieSummen summen = KategorieSummen(db, Art(a), zeitraum);
  // The rows are replaced, not appended, so d can be a header copy that already holds earlier
  // rows.
  d.Zeilen.clear();
  for (const TKategorieSumme &z : summen.Zeilen)
    d.Zeilen.append({z.Label, FormatAmountPattern(z.Betrag, AmountPattern)});
  d.Gesamtsumme = FormatAmountPattern(summen.Gesamt, AmountPattern);
}

TBerichtDaten ErstelleBerichtDaten(Database &db, const QString &buchPfad, const TBerichtAuswahl &a,
                                   const QDate &heute)
{
  TBerichtDaten d = BerichtKopf(buchPfad, a, heute);
  LeseBerichtZeilen(db, a, heute, d);
  return d;
}
