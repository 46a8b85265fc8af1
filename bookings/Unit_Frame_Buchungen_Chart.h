#pragma once
// The totals panel of the bookings view: a pie chart of the totals per booking kind.

#include "Unit_Buchungen_Summen.h"

#include <QFrame>

class TKSWChart;
class TKSWChartSeries;

class TBuchungenChart : public QFrame {
  Q_OBJECT
public:
  // waehrung: the currency unit the legend shows after each value.
  explicit TBuchungenChart(const QString &waehrung, QWidget *parent = nullptr);

  // Empties the chart: no slices, the title lines set.
  void Leeren();
  void Zeigen(const TBuchungsSummen &summen);

  QFrame *Shape1;
  TKSWChart *Chart1;
  TKSWChartSeries *Series1;
};
