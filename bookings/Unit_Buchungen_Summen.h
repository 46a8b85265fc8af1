#pragma once
// Logic of the totals per booking kind under the list's filters. No widgets.

#include "Unit_Buchungen_Liste.h"

#include <QColor>
#include <QList>

struct TSummenScheibe {
  int Art = 0;  // stored kind code
  double Wert = 0;
  QString Label;
  QColor Farbe;
};

struct TBuchungsSummen {
  // Index 1 to 4 by kind code, as the database returns them; "0,00" when none.
  QString Summe[5];
  QList<TSummenScheibe> Scheiben;
  TBuchungsSummen();
};

TSqlAnweisung SummenAnweisung(const TBuchungsFilter &f, const QDate &heute);
TBuchungsSummen BerechneSummen(Database &db, const TBuchungsFilter &f, const QDate &heute);
