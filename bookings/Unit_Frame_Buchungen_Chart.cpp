/*
 * Builds the totals panel: a one-pixel grey line on the left and a pie chart with one series
 * beside it. The currency unit given at construction is appended to the value format. Leeren
 * empties the series and sets the title. Zeigen adds one slice per entry of a totals record.
 */
#include "Unit_Frame_Buchungen_Chart.h"

#include "KSW_Chart.h"
#include "Unit_Var.h"

#include <QHBoxLayout>

TBuchungenChart::TBuchungenChart(const QString &waehrung, QWidget *parent) : QFrame(parent)
{
  setObjectName(QStringLiteral("Panel_Chart"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xF5, 0xF6, 0xF8));
  setPalette(pal);
  Shape1 = new QFrame(this);
  Shape1->setFixedWidth(1);
  Shape1->setAutoFillBackground(true);
  QPalette line = Shape1->palette();
  line.setColor(QPalette::Window, QColor(0x7B, 0x8B, 0x91));
  Shape1->setPalette(line);
  Chart1 = new TKSWChart(this);
  Chart1->SetBackgroundColor(QColor(0xF7, 0xF7, 0xF7));
  Chart1->SetChartMargins(QMargins(10, 5, 10, 2));
  QFont legend(QStringLiteral("Arial"));
  legend.setPixelSize(12);
  Chart1->SetLegendFont(legend);
  Chart1->SetPie3D(23, 315, 360);
  Series1 = Chart1->AddSeries(TKSWChartSeries::ckPie);
  Series1->SetMarksVisible(false);
  Series1->SetFrame(true, 3);
  // The legend shows each value in this format with the currency unit after it.
  Series1->SetValueFormat(QStringLiteral("#,##0.00 ") + waehrung);
  auto *h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  h->addWidget(Shape1);
  h->addWidget(Chart1, 1);
}

void TBuchungenChart::Leeren()
{
  Series1->Clear();
  Chart1->SetTitleText(QStringLiteral("Auswertung\r\nVermögensdarstellung"));
}

void TBuchungenChart::Zeigen(const TBuchungsSummen &summen)
{
  // Slices are appended to those already in the series, so Leeren has to come first to get a chart
  // of these totals alone.
  for (const TSummenScheibe &s : summen.Scheiben)
    Series1->Add(s.Wert, s.Label, s.Farbe);
}
