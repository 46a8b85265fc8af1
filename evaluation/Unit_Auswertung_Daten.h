#pragma once
// What the evaluation view shows, apart from the chart: its nine evaluations, the totals per kind
// and per category as pie slices, the period condition and the header texts. No widgets.

#include "Unit_Buchungsart.h"
#include "Unit_Func_Zeitraum.h"

#include <QColor>
#include <QList>
#include <QString>

class Database;

struct TAuswertungModus {
  int Index;       // 1 to 9
  QString Gruppe;  // "Buchungsarten", "Kategorien", "Statistik"
  QString Knoten;  // node text
  QString Titel;   // chart title
};
// The nine evaluations in tree order.
const QList<TAuswertungModus> &AuswertungModi();
// The kind a category evaluation (modes 4 to 7) shows; kaNone for other modes.
TKategorieArt ModusArt(int mode);
// The kinds a kind evaluation (modes 1 to 3) or a statistics evaluation (modes 8 and 9) shows.
QList<TKategorieArt> ModusArten(int mode);

// The colour of a kind in the evaluation's charts.
QColor ArtFarbe(TKategorieArt art);
// The colours category slices take in turn.
const QList<QColor> &KategoriePalette();

// "Zeitraum der Auswertung" with the two date texts as typed.
struct TAuswertungZeitraum {
  bool Aktiv = false;
  QString Von;
  QString Bis;
};
// "AND (Datum BETWEEN ? AND ?)" when the box is checked and both texts are dates; empty otherwise.
TSqlBedingung AuswertungBedingung(const TAuswertungZeitraum &z);
// "vom <von> bis <bis>" as typed when the box is checked; empty otherwise.
QString AuswertungUntertitel(const TAuswertungZeitraum &z);

struct TAuswertungScheibe {
  double Wert = 0;
  QString Label;
  QColor Farbe;  // invalid: the chart's palette gives the next colour
};

struct TAuswertungPie {
  QList<TAuswertungScheibe> Scheiben;
  QString Fuss;  // "Gesamtsumme 12.345,67" for the category pies, empty for the totals
};

// The statement of modes 1 to 3: one column per kind, each a sub-select.
TSqlBedingung ArtSummenAnweisung(int mode, const TSqlBedingung &zeitraum);
// Modes 1 to 3: one slice per kind, 0 for a kind without bookings. Throws DatabaseError.
TAuswertungPie ArtSummen(Database &db, int mode, const TSqlBedingung &zeitraum);
// Modes 4 to 7: one slice per category with bookings and the Gesamtsumme. Throws DatabaseError.
TAuswertungPie KategorieSummenPie(Database &db, int mode, const TSqlBedingung &zeitraum);
