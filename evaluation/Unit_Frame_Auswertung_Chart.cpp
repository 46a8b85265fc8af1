/*
 * Sets up and fills the evaluation chart. ChartEinrichten creates one pie and two line series and
 * returns them as a TAuswertungSerien, which every later call takes. ChartZuruecksetzen starts
 * each drawing with the pie active. The pie evaluations then use PieKopf and PieFuellen, and the
 * history uses VerlaufKopf and VerlaufFuellen. VerlaufLegendeZeichnen paints the history's legend
 * on top, because VerlaufKopf switches the chart's own legend off.
 */
#include "Unit_Frame_Auswertung_Chart.h"

#include "KSW_Chart.h"

#include <QPainter>

namespace {
// Sizes are set in pixels, not points, so text keeps its size relative to the chart when a
// printout scales the chart.
QFont ArialPixels(int pixels, bool bold = false)
{
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
}  // namespace

TAuswertungSerien ChartEinrichten(TKSWChart *chart)
{
  chart->SetBackgroundColor(Qt::white);
  chart->Title().Font = ArialPixels(16);
  chart->SubTitle().Font = ArialPixels(13);
  chart->Foot().Font = ArialPixels(13, true);
  chart->Foot().Alignment = Qt::AlignLeft;
  chart->SetLegendFont(ArialPixels(12));
  chart->SetPie3D(17);
  chart->SetChartMargins(QMargins(10, 3, 10, 3));
  chart->SetPalette(KategoriePalette());
  // The pie is added first and the two lines after it; the returned struct is the only handle on
  // these series for the later calls.
  TAuswertungSerien s;
  s.Pie = chart->AddSeries(TKSWChartSeries::ckPie);
  s.Pie->SetMarksVisible(false);
  s.Pie->SetValueFormat(QStringLiteral("#,##0.00"));
  s.Pie->SetFrame(true, 4);
  s.Linie1 = chart->AddSeries(TKSWChartSeries::ckLine);
  s.Linie2 = chart->AddSeries(TKSWChartSeries::ckLine);
  for (TKSWChartSeries *line : {s.Linie1, s.Linie2})
    line->SetValueFormat(QStringLiteral("#,##0.00"));
  return s;
}

void ChartZuruecksetzen(TKSWChart *chart, const TAuswertungSerien &s)
{
  chart->ClearAll();
  // After ClearAll only the pie draws, so a pie evaluation can fill it straight away.
  s.Pie->SetActive(true);
  s.Linie1->SetActive(false);
  s.Linie2->SetActive(false);
}

void PieKopf(TKSWChart *chart, const QString &titel, const QString &untertitel, bool gesamtsumme)
{
  chart->Title().Lines = QStringList{titel};
  chart->SubTitle().Lines = untertitel.isEmpty() ? QStringList() : QStringList{untertitel};
  chart->SetLegendVisible(true);
  chart->LegendTitle().Lines.clear();
  chart->Foot().Visible = true;
  // Without the total flag the foot stays visible but empty; PieFuellen can still put its own line
  // there.
  chart->Foot().Lines = gesamtsumme ? QStringList{QStringLiteral("Gesamtsumme")} : QStringList();
  chart->update();
}

void PieFuellen(TKSWChart *chart, const TAuswertungSerien &s, const TAuswertungPie &pie)
{
  for (const TAuswertungScheibe &slice : pie.Scheiben)
    s.Pie->Add(slice.Wert, slice.Label, slice.Farbe);
  // An empty Fuss keeps the foot that PieKopf set, for example "Gesamtsumme".
  if (!pie.Fuss.isEmpty())
    chart->Foot().Lines = QStringList{pie.Fuss};
  chart->update();
}

void VerlaufKopf(TKSWChart *chart, const QString &untertitel)
{
  chart->Title().Lines = QStringList{QStringLiteral("Statistik")};
  chart->SubTitle().Lines = QStringList{untertitel};
  chart->SetLegendVisible(false);
  chart->Foot().Visible = false;
  chart->update();
}

void VerlaufFuellen(TKSWChart *chart, const TAuswertungSerien &s, const TVerlauf &v)
{
  // All three series are emptied, the pie as well, so nothing of an earlier pie remains under the
  // lines.
  for (TKSWChartSeries *series : {s.Pie, s.Linie1, s.Linie2})
    series->Clear();
  s.Pie->SetActive(false);
  // v.Linien must hold at least two lines; index 0 goes to Linie1 and index 1 to Linie2.
  TKSWChartSeries *lines[2] = {s.Linie1, s.Linie2};
  for (int k = 0; k < 2; ++k) {
    lines[k]->SetActive(true);
    lines[k]->SetTitle(v.Linien[k].Label);
    lines[k]->SetColor(v.Linien[k].Farbe);
    for (const TVerlaufPunkt &p : v.Linien[k].Punkte)
      lines[k]->Add(p.Wert, p.Label, v.Linien[k].Farbe, p.Luecke);
  }
  chart->update();
}

void VerlaufLegendeZeichnen(QPainter *painter, int mode)
{
  if (mode != 8 && mode != 9)
    return;
  // ModusArten must give at least two kinds for modes 8 and 9, since both at(0) and at(1) are
  // read.
  const QList<TKategorieArt> arten = ModusArten(mode);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  // The squares sit at y 35 and 50. Each label's top is at 33 and 48, so it starts two pixels
  // above its square.
  painter->fillRect(QRect(35, 35, 10, 10), ArtFarbe(arten.at(0)));
  painter->fillRect(QRect(35, 50, 10, 10), ArtFarbe(arten.at(1)));
  // 9 pt on a 96 dpi screen, in chart pixels so that a printout scales it with the chart.
  const QFont font = ArialPixels(12);
  painter->setFont(font);
  painter->setPen(Qt::black);
  // Text positions are the top of the line, as the chart's canvas writes text.
  const QFontMetrics fm(font);
  painter->drawText(QPoint(50, 33 + fm.ascent()), KategorieArtName(arten.at(0)));
  painter->drawText(QPoint(50, 48 + fm.ascent()), KategorieArtName(arten.at(1)));
  // restore undoes the font, pen and antialiasing changes, so the chart's own painting after this
  // call is unaffected.
  painter->restore();
}
