#include "KSW_ChartLines.h"

#include "KSW_Chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
const qreal markerSize = 8;
const qreal marksGap = 10;  // between a point and its value mark
// Free space above the plot: the top corner of a line chart is where an owner draws its own legend.
const qreal topRoom = 28;
}  // namespace

TKSWChartLines::TKSWChartLines(QObject *owner)
    : FScene(new QGraphicsScene(owner)), FChart(new QChart), FX(new QCategoryAxis), FY(new QValueAxis)
{
  FScene->addItem(FChart);
  FChart->legend()->hide();
  FChart->setBackgroundVisible(false);
  FChart->setMargins(QMargins(0, 0, 0, 0));
  FChart->layout()->setContentsMargins(0, 0, 0, 0);
  FChart->setAnimationOptions(QChart::NoAnimation);
  // Axis numbers in the program's German form (12.345).
  FChart->setLocalizeNumbers(true);
  FChart->setLocale(QLocale(QLocale::German, QLocale::Germany));
  FX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  FX->setGridLineVisible(false);
  FY->setLabelFormat(QStringLiteral("%.0f"));
  QFont axisFont(QStringLiteral("Arial"));
  axisFont.setPixelSize(11);
  for (QAbstractAxis *a : {static_cast<QAbstractAxis *>(FX), static_cast<QAbstractAxis *>(FY)}) {
    a->setLabelsFont(axisFont);
    a->setLabelsColor(Qt::black);
    a->setLinePen(QPen(QColor(0x80, 0x80, 0x80), 1));
    a->setGridLinePen(QPen(QColor(0xDD, 0xDD, 0xDD), 1));
  }
  // The axes and their carrier series live as long as the chart: Qt Charts deletes the graphics of
  // removed ones only at the next event loop turn, and a drawing before that would show both.
  FChart->addAxis(FX, Qt::AlignBottom);
  FChart->addAxis(FY, Qt::AlignLeft);
}

int AxisLabelDecimals(double step)
{
  double scaled = std::abs(step);
  for (int decimals = 0; decimals < 6; ++decimals, scaled *= 10)
    if (scaled >= 1 - 1e-9 && std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
      return decimals;
  return 6;
}

TKSWChartLines::~TKSWChartLines() = default;  // the scene (owned by the owner) deletes the chart

bool TKSWChartLines::Rebuild(const TKSWChart *chart, const QList<TKSWChartSeries *> &series)
{
  FChartOwner = chart;
  FLines.clear();
  int count = 0;
  double lo = 0, hi = 0;
  for (const TKSWChartSeries *s : series) {
    if (!s->Active() || s->Kind() != TKSWChartSeries::ckLine || s->Count() == 0)
      continue;
    for (int i = 0; i < s->Count(); ++i) {
      const double v = s->Point(i).Value;
      lo = (FLines.isEmpty() && i == 0) ? v : std::min(lo, v);
      hi = (FLines.isEmpty() && i == 0) ? v : std::max(hi, v);
    }
    FLines.append(s);
    count = std::max(count, int(s->Count()));
  }
  // Invisible carriers of the axes: they give the value-to-pixel mapping, the painting is ours.
  while (FCarriers.size() < FLines.size()) {
    auto *line = new QLineSeries;
    line->setPen(Qt::NoPen);
    line->setPointsVisible(false);
    FChart->addSeries(line);
    line->attachAxis(FX);
    line->attachAxis(FY);
    FCarriers.append(line);
  }
  for (int n = 0; n < FCarriers.size(); ++n) {
    QList<QPointF> points;
    if (n < FLines.size())
      for (int i = 0; i < FLines.at(n)->Count(); ++i)
        points.append(QPointF(i, FLines.at(n)->Point(i).Value));
    FCarriers.at(n)->replace(points);
  }
  if (FLines.isEmpty())
    return false;

  FBreaks.fill(false, count);
  for (const TKSWChartSeries *s : FLines)
    for (int i = 0; i < s->Count(); ++i)
      if (s->Point(i).BreakBefore)
        FBreaks[i] = true;
  for (const QString &label : FX->categoriesLabels())
    FX->remove(label);
  for (int i = 0; i < count; ++i) {
    for (const TKSWChartSeries *s : FLines)
      if (i < s->Count()) {
        FX->append(s->Point(i).Label, i);
        break;
      }
  }
  FX->setRange(-0.5, count - 0.5);
  // Room above the highest point for its value mark, and zero always in view.
  lo = std::min(lo, 0.0);
  hi = std::max(hi, 0.0);
  if (hi <= lo)
    hi = lo + 1;
  const double span = hi - lo;
  FLow = lo < 0 ? lo - span * 0.08 : lo;
  FHigh = hi + span * 0.15;
  return true;
}

void TKSWChartLines::Paint(QPainter *painter, const QRectF &area, const QFont &marksFont)
{
  const QRectF plot = area.adjusted(0, topRoom, 0, 0);
  if (FLines.isEmpty() || plot.width() < 20 || plot.height() < 20)
    return;
  FChart->setGeometry(QRectF(QPointF(0, 0), plot.size()));
  // About one value line every 60 pixels, on round numbers.
  FY->setRange(FLow, FHigh);
  FY->setTickCount(std::clamp(int(plot.height() / 60) + 1, 3, 11));
  FY->applyNiceNumbers();
  // Small values (an empty book's 0 to 1) need decimals, or neighbouring lines repeat a number.
  const double step = FY->tickCount() > 1 ? (FY->max() - FY->min()) / (FY->tickCount() - 1) : 1;
  FY->setLabelFormat(QStringLiteral("%.%1f").arg(AxisLabelDecimals(step)));
  FChart->layout()->activate();  // the plot area now, not at the next event loop turn
  FScene->render(painter, plot, QRectF(QPointF(0, 0), plot.size()));
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setClipRect(plot, Qt::IntersectClip);
  for (int n = 0; n < FLines.size(); ++n)
    PaintSeries(painter, plot, n);
  PaintBreaks(painter, plot);
  for (int n = 0; n < FLines.size(); ++n)
    if (FLines.at(n)->MarksVisible())
      PaintMarks(painter, plot, n, marksFont);
  painter->restore();
}

void TKSWChartLines::PaintBreaks(QPainter *p, const QRectF &plot)
{
  // Where the x axis skips a stretch: a dashed line across the plot and two slanted strokes that
  // cut the axis, as a break is drawn on paper.
  const QRectF area = FChart->plotArea().translated(plot.topLeft());
  QAbstractSeries *q = FCarriers.first();
  p->save();
  for (int i = 1; i < FBreaks.size(); ++i) {
    if (!FBreaks.at(i))
      continue;
    const qreal x = plot.left() + FChart->mapToPosition(QPointF(i - 0.5, 0), q).x();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DashLine));
    p->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    p->setRenderHint(QPainter::Antialiasing, true);
    const qreal y = area.bottom();
    p->fillRect(QRectF(x - 4, y - 5, 8, 10), FChartOwner->BackgroundColor());
    p->setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
    p->drawLine(QPointF(x - 6, y + 4), QPointF(x - 1, y - 4));
    p->drawLine(QPointF(x + 1, y + 4), QPointF(x + 6, y - 4));
  }
  p->restore();
}

void TKSWChartLines::PaintSeries(QPainter *p, const QRectF &plot, int n)
{
  const TKSWChartSeries *s = FLines.at(n);
  QAbstractSeries *q = FCarriers.at(n);
  QList<QPointF> at;
  for (int i = 0; i < s->Count(); ++i)
    at.append(plot.topLeft() + FChart->mapToPosition(QPointF(i, s->Point(i).Value), q));
  // The stretch leading to a point takes that point's colour; none leads across a break.
  for (int i = 1; i < at.size(); ++i) {
    if (s->Point(i).BreakBefore)
      continue;
    p->setPen(QPen(FChartOwner->PointColor(s, i), 2, Qt::SolidLine, Qt::RoundCap));
    p->drawLine(at.at(i - 1), at.at(i));
  }
  p->setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < at.size(); ++i) {
    const QColor c = FChartOwner->PointColor(s, i);
    const QRectF box(at.at(i).x() - markerSize / 2, at.at(i).y() - markerSize / 2, markerSize, markerSize);
    p->fillRect(box, c);
    p->setPen(QPen(c.darker(170), 1));
    p->drawRect(box);
  }
  p->setRenderHint(QPainter::Antialiasing, true);
}

void TKSWChartLines::PaintMarks(QPainter *p, const QRectF &plot, int n, const QFont &font)
{
  const TKSWChartSeries *s = FLines.at(n);
  QAbstractSeries *q = FCarriers.at(n);
  p->setFont(font);
  const QFontMetricsF fm(font);
  for (int i = 0; i < s->Count(); ++i) {
    const QPointF at = plot.topLeft() + FChart->mapToPosition(QPointF(i, s->Point(i).Value), q);
    const QString text = s->FormatValue(s->Point(i).Value);
    const qreal w = fm.horizontalAdvance(text) + 10;  // 5 px inside on either side
    const qreal h = fm.height() + 2;
    QRectF box(at.x() - w / 2, at.y() - markerSize / 2 - marksGap - h, w, h);
    box.moveLeft(std::clamp(box.left(), plot.left() + 1, plot.right() - w - 1));
    p->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p->drawLine(QPointF(at.x(), at.y() - markerSize / 2), QPointF(at.x(), box.bottom()));
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0xC0, 0xC0, 0xC0, 230));  // silver, 10 % transparent
    g.setColorAt(1, Qt::white);
    p->fillRect(box, g);
    p->drawRect(box);
    p->setPen(Qt::black);
    p->drawText(box.adjusted(5, 0, -5, 0), Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}
