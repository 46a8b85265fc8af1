/*
 * Builds the yearly history of two booking kinds for modes 8 and 9. ErstelleVerlauf reads the
 * data's year span from DatenJahre and each kind's per-year sums from JahresSummen, narrows the
 * span to the typed years through GezeigteJahre, and lets GezeichneteJahre pick the x-axis years
 * both lines share. Mode 8 adds the sums into a running total, while mode 9 plots each year's own
 * sum. JahrKorrektur stands apart and serves the year fields when they change.
 */
#include "Unit_Auswertung_Verlauf.h"

#include "Unit_Auswertung_Daten.h"
#include "Unit_Database.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Text.h"

#include <algorithm>

namespace {
// A NULL value, as MIN gives on an empty table, fails here; a stray "0001" reads as year 1.
bool YearOf(const QVariant &v, int &year)
{
  bool ok = false;
  year = v.toString().trimmed().toInt(&ok);
  return ok && !v.isNull();
}

// Leading and trailing spaces are dropped, so " 2023" counts; an empty text fails.
bool TypedYear(const QString &text, int &year)
{
  bool ok = false;
  year = text.trimmed().toInt(&ok);
  return ok;
}

// Only four-character texts are tried: "2023" becomes 01.01.2023, while "23" gives an invalid
// date.
QDate YearStart(const QString &text)
{
  if (text.length() != 4)
    return QDate();
  return DisplayToDate(QStringLiteral("01.01.") + text);
}
}  // namespace

TJahrBereich DatenJahre(Database &db, const QDate &heute)
{
  // Both fields are overwritten below; each falls back separately, e.g. with no bookings and today
  // in 2024 the range is 2019 to 2024.
  TJahrBereich r{heute.year() - 5, heute.year()};
  const TRows rows = db.Select(SqlLines({QStringLiteral("SELECT MIN(strftime('%Y',Datum)) AS StartJahr"),
                                          QStringLiteral(",MAX(strftime('%Y',Datum)) AS EndJahr"),
                                          QStringLiteral("FROM tab_buchungen")}));
  const TRow row = rows.value(0);
  int year = 0;
  r.Von = YearOf(row.value(0), year) ? year : heute.addMonths(-60).year();
  r.Bis = YearOf(row.value(1), year) ? year : heute.year();
  return r;
}

TJahrBereich GezeigteJahre(const TJahrBereich &daten, const TVerlaufOptionen &o)
{
  TJahrBereich r;
  // Both typed texts must be numbers; a reversed pair such as 2025 to 2020 is returned as is and
  // later yields no years at all.
  if (o.Aktiv && TypedYear(o.Von, r.Von) && TypedYear(o.Bis, r.Bis))
    return r;
  return daten;
}

QMap<int, QString> JahresSummen(Database &db, TKategorieArt art)
{
  // One row per year instead of one column per year: a stray year such as 0001 would otherwise ask
  // for more columns than SQLite allows.
  QMap<int, QString> sums;
  // Bookings whose Datum gives no year produce a NULL Jahr, which YearOf rejects, so they are
  // skipped.
  const TRows rows = db.Select(SqlLines({QStringLiteral("SELECT strftime('%Y',Datum) AS Jahr"), QStringLiteral(",SUM(Betrag)"),
                                          QStringLiteral("FROM tab_buchungen"), QStringLiteral("WHERE (Buchungsart=?)"),
                                          QStringLiteral("GROUP BY Jahr")}),
                               {KategorieArtToCode(art)});
  for (const TRow &row : rows) {
    int year = 0;
    if (YearOf(row.value(0), year))
      sums.insert(year, SumToText(row.value(1)));
  }
  return sums;
}

QList<TVerlaufJahr> GezeichneteJahre(const TJahrBereich &daten, const TJahrBereich &gezeigt, const QList<int> &buchungsJahre)
{
  // Intersection of data and shown range: data 2015–2024 and shown 2020–2030 give 2020–2024.
  const int von = std::max(daten.Von, gezeigt.Von);
  const int bis = std::min(daten.Bis, gezeigt.Bis);
  QList<TVerlaufJahr> jahre;
  if (von > bis)
    return jahre;
  // The fixed years are the range's ends plus booking years strictly inside it; sorting and unique
  // remove the duplicates that come from both kinds booking in the same year.
  QList<int> fest = {von};
  for (int jahr : buchungsJahre)
    if (jahr > von && jahr < bis)
      fest.append(jahr);
  if (bis > von)
    fest.append(bis);
  std::sort(fest.begin(), fest.end());
  fest.erase(std::unique(fest.begin(), fest.end()), fest.end());
  for (int i = 0; i < fest.size(); ++i) {
    const int jahr = fest.at(i);
    if (i > 0) {
      const int vorher = fest.at(i - 1);
      // With fixed years 2000 and 2015 there are 14 empty years, more than LueckeJahre, so 2015 is
      // added flagged and the years between are dropped; with 2000 and 2005, 2001 to 2004 are
      // filled in unflagged.
      if (jahr - vorher - 1 > LueckeJahre) {
        jahre.append({jahr, true});
        continue;
      }
      for (int leer = vorher + 1; leer < jahr; ++leer)
        jahre.append({leer, false});
    }
    jahre.append({jahr, false});
  }
  return jahre;
}

TVerlauf ErstelleVerlauf(Database &db, int mode, const TVerlaufOptionen &o, const QDate &heute)
{
  TVerlauf v;
  // Only mode 8 accumulates and uses Aktiva/Passiva; every other mode is handled like 9.
  const bool accumulate = mode == 8;
  const QList<TKategorieArt> arten = ModusArten(accumulate ? 8 : 9);
  v.Untertitel = accumulate ? QStringLiteral("Aktiva - Passiva") : QStringLiteral("Einnahmen - Ausgaben");
  const TJahrBereich daten = DatenJahre(db, heute);
  QMap<int, QString> sums[2];
  QList<int> buchungsJahre;
  for (int k = 0; k < 2; ++k) {
    sums[k] = JahresSummen(db, arten.at(k));
    buchungsJahre << sums[k].keys();
  }
  // Both lines share the years, so that their points stand above the same labels.
  const QList<TVerlaufJahr> jahre = GezeichneteJahre(daten, GezeigteJahre(daten, o), buchungsJahre);
  for (int k = 0; k < 2; ++k) {
    TVerlaufLinie &line = v.Linien[k];
    line.Art = arten.at(k);
    line.Label = KategorieArtName(line.Art);
    line.Farbe = ArtFarbe(line.Art);
    // The running total takes every booking year from the first on, shown or not; years without
    // bookings add nothing to it.
    QString total = QStringLiteral("0,00");
    // The iterator walks the year-ordered map in step with the ascending drawn years, so each
    // booked year enters the total exactly once; years before the first drawn year all land at the
    // first point, e.g. sums 2018: 100 and 2020: 50 with years 2020–2021 give 150 at both points.
    auto gebucht = sums[k].constBegin();
    for (const TVerlaufJahr &j : jahre) {
      for (; gebucht != sums[k].constEnd() && gebucht.key() <= j.Jahr; ++gebucht)
        if (accumulate && !gebucht.value().isEmpty())
          total = CalcAmounts(total.trimmed(), gebucht.value(), 0, 8);
      // Mode 9 plots the year's own sum, 0,00 when that kind has none in that year.
      QString amount = sums[k].value(j.Jahr);
      if (amount.isEmpty())
        amount = QStringLiteral("0,00");
      const double value = accumulate ? AmountValue(total) : AmountValue(amount);
      line.Punkte.append({value, QString::number(j.Jahr), j.Luecke});
    }
  }
  return v;
}

bool JahrKorrektur(const QString &von, QString &bis)
{
  // Both texts must be four-character years; otherwise the field change does nothing.
  const QDate first = YearStart(von);
  const QDate last = YearStart(bis);
  if (!first.isValid() || !last.isValid())
    return false;
  const QDate next = first.addMonths(12);
  // A "bis" beyond four digits would not fit the field.
  if (first.year() >= last.year() && next.year() <= 9999)
    bis = next.toString(QStringLiteral("yyyy"));
  return true;
}
