#include "KSW_Chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QRegularExpression>
#include <QValueAxis>
#include <cmath>

namespace {
const qreal legendMarker = 10;
const qreal legendGap = 12;
const qreal blockGap = 4;

QBrush SliceBrush(const QColor &c)
{
  // A light centre gives the flat slices some depth.
  QRadialGradient g(0.5, 0.5, 0.5);
  g.setCoordinateMode(QGradient::ObjectBoundingMode);
  g.setColorAt(0, c.lighter(118));
  g.setColorAt(1, c);
  return QBrush(g);
}
}  // namespace

TKSWChart::TKSWChart(QWidget *parent) : QWidget(parent), FScene(new QGraphicsScene(this)), FChart(new QChart)
{
  QFont bold(QStringLiteral("Arial"));
  bold.setPixelSize(13);
  bold.setBold(true);
  FTitle.Font = bold;
  QFont plain(QStringLiteral("Arial"));
  plain.setPixelSize(12);
  FSubTitle.Font = plain;
  FLegendTitle.Font = plain;
  FFoot.Font = plain;
  FFoot.Alignment = Qt::AlignLeft;
  FLegendFont = plain;
  FScene->addItem(FChart);
  FChart->legend()->hide();
  FChart->setBackgroundVisible(false);
  FChart->setMargins(QMargins(0, 0, 0, 0));
  FChart->layout()->setContentsMargins(0, 0, 0, 0);
  FChart->setAnimationOptions(QChart::NoAnimation);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TKSWChart::~TKSWChart()
{
  // The scene owns the chart, and the chart the Qt series.
}

void TKSWChart::SetTitleText(const QString &text)
{
  FTitle.Lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  Refresh();
}

void TKSWChart::SetLegendVisible(bool on)
{
  FLegendVisible = on;
  Refresh();
}

void TKSWChart::SetLegendFont(const QFont &font)
{
  FLegendFont = font;
  Refresh();
}

void TKSWChart::SetBackgroundColor(const QColor &color)
{
  FBackground = color;
  Refresh();
}

void TKSWChart::SetChartMargins(const QMargins &margins)
{
  FMargins = margins;
  Refresh();
}

void TKSWChart::SetPalette(const QList<QColor> &colors)
{
  FPalette = colors;
  FDirty = true;
  Refresh();
}

QColor TKSWChart::PaletteColor(int i) const
{
  static const QList<QColor> standard = {QColor(0x4466A3), QColor(0xF39C35), QColor(0xF14C14), QColor(0x4E97A8),
                                         QColor(0x2B406B), QColor(0x1D7B63), QColor(0xB3080E), QColor(0xF2C05D)};
  const QList<QColor> &p = FPalette.isEmpty() ? standard : FPalette;
  return p.at(i % p.size());
}

TKSWChartSeries *TKSWChart::AddSeries(TKSWChartSeries::TKind kind)
{
  auto *s = new TKSWChartSeries(kind, this);
  connect(s, &TKSWChartSeries::Changed, this, [this]() {
    FDirty = true;
    update();
  });
  FSeries.append(s);
  FDirty = true;
  return s;
}

void TKSWChart::ClearAll()
{
  for (TKSWChartSeries *s : FSeries)
    s->Clear();
  FTitle.Lines.clear();
  FSubTitle.Lines.clear();
  FLegendTitle.Lines.clear();
  FFoot.Lines.clear();
  Refresh();
}

QColor TKSWChart::PointColor(const TKSWChartSeries *series, int i) const
{
  const QColor own = series->Point(i).Color;
  if (own.isValid())
    return own;
  if (series->Kind() == TKSWChartSeries::ckLine && series->Color().isValid())
    return series->Color();
  return PaletteColor(i);
}

QList<TKSWChart::TLegendItem> TKSWChart::LegendItems() const
{
  QList<TLegendItem> items;
  for (const TKSWChartSeries *s : FSeries) {
    if (!s->Active())
      continue;
    if (s->Kind() == TKSWChartSeries::ckPie) {
      for (int i = 0; i < s->Count(); ++i)
        items.append({s->Point(i).Label, s->FormatValue(s->Point(i).Value), PointColor(s, i)});
    } else if (s->Count() > 0) {
      items.append({s->Title(), QString(), s->Color().isValid() ? s->Color() : PointColor(s, 0)});
    }
  }
  return items;
}

void TKSWChart::Refresh()
{
  update();
}

void TKSWChart::Rebuild()
{
  FChart->removeAllSeries();
  for (QAbstractAxis *axis : FChart->axes())
    FChart->removeAxis(axis), delete axis;
  for (const TKSWChartSeries *s : FSeries) {
    if (!s->Active())
      continue;
    if (s->Kind() == TKSWChartSeries::ckPie) {
      auto *pie = new QPieSeries;
      pie->setPieSize(0.9);
      for (int i = 0; i < s->Count(); ++i) {
        const TKSWChartPoint &pt = s->Point(i);
        // A total of zero or below has no slice of its own (an empty slice would still draw its
        // border as a stray line); its legend line shows the value all the same.
        if (pt.Value <= 0)
          continue;
        QPieSlice *slice = pie->append(pt.Label, std::max(0.0, pt.Value));
        const QColor c = PointColor(s, i);
        slice->setBrush(SliceBrush(c));
        slice->setPen(QPen(c.darker(125), 1));
        slice->setLabel(s->FormatValue(pt.Value));
        slice->setLabelVisible(s->MarksVisible());
      }
      FChart->addSeries(pie);
    } else {
      auto *line = new QLineSeries;
      const QColor c = s->Color().isValid() ? s->Color() : (s->Count() ? PointColor(s, 0) : PaletteColor(0));
      line->setPen(QPen(c, 2));
      line->setPointsVisible(true);
      line->setMarkerSize(7);
      QImage marker(7, 7, QImage::Format_ARGB32);
      marker.fill(c);
      line->setLightMarker(marker);
      for (int i = 0; i < s->Count(); ++i) {
        line->append(i, s->Point(i).Value);
        QHash<QXYSeries::PointConfiguration, QVariant> conf;
        conf[QXYSeries::PointConfiguration::Color] = PointColor(s, i);
        line->setPointConfiguration(i, conf);
      }
      FChart->addSeries(line);
    }
  }
  // Line series share one axis pair: point numbers labelled with the point labels, and values.
  QList<QLineSeries *> lines;
  for (QAbstractSeries *a : FChart->series())
    if (auto *l = qobject_cast<QLineSeries *>(a))
      lines.append(l);
  if (!lines.isEmpty()) {
    auto *x = new QCategoryAxis;
    auto *y = new QValueAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    int count = 0;
    double lo = 0, hi = 0;
    bool any = false;
    for (const TKSWChartSeries *s : FSeries) {
      if (!s->Active() || s->Kind() != TKSWChartSeries::ckLine)
        continue;
      for (int i = 0; i < s->Count(); ++i) {
        if (i >= count) {
          x->append(s->Point(i).Label, i);
          count = i + 1;
        }
        lo = any ? std::min(lo, s->Point(i).Value) : s->Point(i).Value;
        hi = any ? std::max(hi, s->Point(i).Value) : s->Point(i).Value;
        any = true;
      }
    }
    x->setRange(-0.5, std::max(0, count - 1) + 0.5);
    if (hi <= lo)
      hi = lo + 1;
    y->setRange(lo - (hi - lo) * 0.1, hi + (hi - lo) * 0.15);
    y->setLabelFormat(QStringLiteral("%.0f"));
    FChart->addAxis(x, Qt::AlignBottom);
    FChart->addAxis(y, Qt::AlignLeft);
    for (QLineSeries *l : lines) {
      l->attachAxis(x);
      l->attachAxis(y);
    }
  }
  FDirty = false;
}

qreal TKSWChart::TextHeight(const TKSWChartText &t) const
{
  if (!t.Visible || t.Lines.isEmpty())
    return 0;
  return QFontMetricsF(t.Font).height() * t.Lines.size() + blockGap;
}

qreal TKSWChart::DrawText(QPainter *p, const TKSWChartText &t, const QRectF &area, qreal y, bool fromBottom)
{
  const qreal h = TextHeight(t);
  if (h == 0)
    return y;
  const QFontMetricsF fm(t.Font);
  qreal top = fromBottom ? y - h : y;
  p->setFont(t.Font);
  p->setPen(t.Color);
  for (const QString &line : t.Lines) {
    const QRectF r(area.left(), top, area.width(), fm.height());
    p->drawText(r, int(t.Alignment | Qt::AlignVCenter) | Qt::TextSingleLine, line);
    top += fm.height();
  }
  return fromBottom ? y - h : y + h;
}

QSizeF TKSWChart::LegendSize() const
{
  const QList<TLegendItem> items = LegendItems();
  if (!FLegendVisible || items.isEmpty())
    return QSizeF();
  const QFontMetricsF fm(FLegendFont);
  qreal label = 0, value = 0;
  for (const TLegendItem &i : items) {
    label = std::max(label, fm.horizontalAdvance(i.Label));
    value = std::max(value, fm.horizontalAdvance(i.Value));
  }
  const qreal width = legendMarker + 6 + label + (value > 0 ? legendGap + value : 0);
  return QSizeF(width, fm.height() * items.size() + TextHeight(FLegendTitle) + blockGap);
}

void TKSWChart::DrawLegend(QPainter *p, const QRectF &area)
{
  const QList<TLegendItem> items = LegendItems();
  const QFontMetricsF fm(FLegendFont);
  qreal y = DrawText(p, FLegendTitle, area, area.top(), false);
  p->setFont(FLegendFont);
  for (const TLegendItem &i : items) {
    const QRectF row(area.left(), y, area.width(), fm.height());
    const QRectF marker(row.left(), row.center().y() - legendMarker / 2, legendMarker, legendMarker);
    p->fillRect(marker, i.Color);
    p->setPen(i.Color.darker(140));
    p->drawRect(marker);
    p->setPen(Qt::black);
    p->drawText(row.adjusted(legendMarker + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, i.Label);
    p->drawText(row, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, i.Value);
    y += fm.height();
  }
}

void TKSWChart::DrawLineMarks(QPainter *p, const QRectF &plot)
{
  const QList<QAbstractSeries *> qtSeries = FChart->series();
  int n = 0;
  QFont font = FLegendFont;
  font.setPixelSize(std::max(9, font.pixelSize() - 1));
  p->setFont(font);
  const QFontMetricsF fm(font);
  for (const TKSWChartSeries *s : FSeries) {
    if (!s->Active())
      continue;
    QAbstractSeries *q = qtSeries.value(n++);
    if (s->Kind() != TKSWChartSeries::ckLine || !s->MarksVisible() || !q)
      continue;
    const QSizeF scale(plot.width() / FChart->size().width(), plot.height() / FChart->size().height());
    for (int i = 0; i < s->Count(); ++i) {
      const QPointF c = FChart->mapToPosition(QPointF(i, s->Point(i).Value), q);
      const QPointF at(plot.left() + c.x() * scale.width(), plot.top() + c.y() * scale.height());
      const QString text = s->FormatValue(s->Point(i).Value);
      const QRectF box(at.x() - fm.horizontalAdvance(text) / 2 - 5, at.y() - fm.height() - 8,
                       fm.horizontalAdvance(text) + 10, fm.height() + 2);
      QLinearGradient g(box.topLeft(), box.bottomLeft());
      g.setColorAt(0, QColor(192, 192, 192, 230));
      g.setColorAt(1, Qt::white);
      p->fillRect(box, g);
      p->setPen(QColor(0x80, 0x80, 0x80));
      p->drawRect(box);
      p->setPen(Qt::black);
      p->drawText(box, Qt::AlignCenter, text);
    }
  }
}

void TKSWChart::Render(QPainter *painter, const QRectF &target)
{
  if (FDirty)
    Rebuild();
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  painter->fillRect(target, FBackground);
  const QRectF area = target.adjusted(FMargins.left(), FMargins.top(), -FMargins.right(), -FMargins.bottom());
  qreal top = DrawText(painter, FTitle, area, area.top(), false);
  top = DrawText(painter, FSubTitle, area, top, false);
  qreal bottom = DrawText(painter, FFoot, area, area.bottom(), true);
  const QSizeF legend = LegendSize();
  if (!legend.isEmpty()) {
    const qreal w = std::min(legend.width(), area.width());
    const QRectF legendRect(area.center().x() - w / 2, bottom - legend.height(), w, legend.height());
    DrawLegend(painter, legendRect);
    bottom = legendRect.top() - blockGap;
  }
  const QRectF plot(area.left(), top, area.width(), std::max<qreal>(0, bottom - top));
  if (plot.width() > 10 && plot.height() > 10 && !FChart->series().isEmpty()) {
    FChart->setGeometry(QRectF(QPointF(0, 0), plot.size()));
    FScene->render(painter, plot, FChart->geometry());
    DrawLineMarks(painter, plot);
  }
  painter->restore();
  painter->save();
  painter->translate(target.topLeft());
  emit AfterDraw(painter);
  painter->restore();
}

QImage TKSWChart::ToImage(const QSize &size)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(FBackground);
  QPainter p(&image);
  Render(&p, QRectF(QPointF(0, 0), size));
  return image;
}

void TKSWChart::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  Render(&p, rect());
}

void TKSWChart::SetPie3D(int depthPercent, int, int)
{
  FPie3DDepth = depthPercent;
  update();
}

void TKSWChart::Print(QPainter *painter, const QRectF &pageRect)
{
  const qreal scale = pageRect.width() / 1123.0;
  painter->save();
  painter->translate(pageRect.topLeft());
  painter->scale(scale, scale);
  Render(painter, QRectF(0, 0, 1123.0, pageRect.height() / scale));
  painter->restore();
}

void TKSWChart::CopyToClipboard()
{
  QGuiApplication::clipboard()->setImage(ToImage(size()));
}
