#pragma once
// The totals panel of the bookings view: a pie chart of the totals per booking kind.

#include "Unit_Buchungen_Summen.h"

#include <QFrame>

class TKSWChart;
class TKSWChartSeries;

class TBuchungenChart : public QFrame {
  Q_OBJECT
public:
  explicit TBuchungenChart(QWidget *parent = nullptr);

  // Empties the chart: no slices, the title lines set.
  void Leeren();
  void Zeigen(const TBuchungsSummen &summen);

  QFrame *Shape1;
  TKSWChart *Chart1;
  TKSWChartSeries *Series1;
};
