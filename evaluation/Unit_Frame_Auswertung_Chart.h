#pragma once
// How the evaluation view fills its chart: the chart's settings, the header of the pies, the pie
// slices, the two history lines and the small legend drawn onto the history charts.

#include "Unit_Auswertung_Daten.h"
#include "Unit_Auswertung_Verlauf.h"

class QPainter;
class TKSWChart;
class TKSWChartSeries;

struct TAuswertungSerien {
  TKSWChartSeries *Pie;
  TKSWChartSeries *Linie1;
  TKSWChartSeries *Linie2;
};

// Sets up a new chart with one pie and two line series.
TAuswertungSerien ChartEinrichten(TKSWChart *chart);
// All series cleared, the pie active, the lines inactive, the text lines cleared.
void ChartZuruecksetzen(TKSWChart *chart, const TAuswertungSerien &s);
// Title, subtitle, legend and foot of a pie evaluation (modes 1 to 7).
void PieKopf(TKSWChart *chart, const QString &titel, const QString &untertitel, bool gesamtsumme);
void PieFuellen(TKSWChart *chart, const TAuswertungSerien &s, const TAuswertungPie &pie);
// Header and points of the yearly history (modes 8 and 9).
void VerlaufKopf(TKSWChart *chart, const QString &untertitel);
void VerlaufFuellen(TKSWChart *chart, const TAuswertungSerien &s, const TVerlauf &v);

// The history's own legend: a colour square and label for each of the two kinds, at fixed pixels
// of the chart. Other modes draw nothing.
void VerlaufLegendeZeichnen(QPainter *painter, int mode);
