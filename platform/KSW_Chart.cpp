/*
 * Implements the chart widget. Setters store a value and schedule a repaint, while series and
 * palette changes also set FDirty so that Render rebuilds the line plot once before it draws.
 * Render fills the background, stacks the title and subtitle from the top and the foot from the
 * bottom, and hands the band between them to PlaceLegend. PlaceLegend draws the legend and returns
 * the rectangle that DrawPlot fills with at most one pie and then the lines. paintEvent, ToImage
 * and Print (through a recorded QPicture) all draw through Render, which ends by emitting
 * AfterDraw.
 */
#include "KSW_Chart.h"

#include "KSW_ChartLines.h"
#include "KSW_ChartPie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>

namespace {
const qreal blockGap = 4;
const qreal legendGap = 6;  // between plot and legend
const int screenDpi = 96;   // the pixel a chart is laid out in
// A legend that would take more than this share of the height below the plot goes to its right.
const qreal legendBelowShare = 0.4;
}  // namespace

TKSWChart::TKSWChart(QWidget *parent) : QWidget(parent), FLines(std::make_unique<TKSWChartLines>(this))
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
  // Render fills the whole target with FBackground, so Qt need not erase the widget before each
  // paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TKSWChart::~TKSWChart() = default;

void TKSWChart::SetTitleText(const QString &text)
{
  // Splitting on "\r\n" before "\r" keeps a CRLF from yielding an empty line in between, so
  // "A\r\nB" gives ["A","B"]. An empty text still gives one empty line, which takes height in
  // TextHeight.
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
  // An empty palette falls back to the eight standard colours. The index wraps around, so with
  // eight colours point 9 gets colour 1.
  const QList<QColor> &p = FPalette.isEmpty() ? standard : FPalette;
  return p.at(i % p.size());
}

void TKSWChart::SetPie3D(int depthPercent, int elevation, int rotation)
{
  // Only the depth is clamped; elevation and rotation are reduced modulo 360 by the pie code
  // itself.
  FPieDepth = std::clamp(depthPercent, 0, 100);
  FPieElevation = elevation;
  FPieRotation = rotation;
  Refresh();
}

TKSWChartSeries *TKSWChart::AddSeries(TKSWChartSeries::TKind kind)
{
  auto *s = new TKSWChartSeries(kind, this);
  // Point changes mark the line plot for rebuilding and repaint directly.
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
  // Precedence is the point's own colour, then the series colour for line series only, then the
  // palette by point index. Pie slices without a colour therefore cycle through the palette.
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
    // A pie contributes one line per slice with its formatted value. Other series contribute a
    // single line with an empty value, and only when they have points and a title.
    if (s->Kind() == TKSWChartSeries::ckPie) {
      for (int i = 0; i < s->Count(); ++i)
        items.append({s->Point(i).Label, s->FormatValue(s->Point(i).Value), PointColor(s, i)});
    } else if (s->Count() > 0 && !s->Title().isEmpty()) {
      items.append({s->Title(), QString(), s->Color().isValid() ? s->Color() : PointColor(s, 0)});
    }
  }
  return items;
}

void TKSWChart::Refresh()
{
  // Only schedules a repaint; all layout is worked out again in Render.
  update();
}

qreal TKSWChart::TextHeight(const TKSWChartText &t) const
{
  if (!t.Visible || t.Lines.isEmpty())
    return 0;
  // The height is the line height times the number of lines, plus blockGap below. Two lines of 15
  // px take 34.
  return QFontMetricsF(t.Font).height() * t.Lines.size() + blockGap;
}

qreal TKSWChart::DrawText(QPainter *p, const TKSWChartText &t, const QRectF &area, qreal y, bool fromBottom)
{
  const qreal h = TextHeight(t);
  // An invisible or empty block takes no room; the position is returned unchanged.
  if (h == 0)
    return y;
  const QFontMetricsF fm(t.Font);
  // With fromBottom, y is the block's lower edge and the gap lies above the lines. For y=200 and
  // h=34 the lines fill 170 to 200, and 166 is returned.
  qreal top = fromBottom ? y - h + blockGap : y;
  p->setFont(t.Font);
  p->setPen(t.Color);
  for (const QString &line : t.Lines) {
    const QRectF r(area.left(), top, area.width(), fm.height());
    p->drawText(r, int(t.Alignment | Qt::AlignVCenter) | Qt::TextSingleLine, line);
    top += fm.height();
  }
  return fromBottom ? y - h : y + h;
}

// Draws the legend title and legend into the area, below the plot or at its right, and returns
// what is left for the plot.
QRectF TKSWChart::PlaceLegend(QPainter *p, const QRectF &area)
{
  const TKSWLegendLayout legend(LegendItems(), FLegendFont);
  if (!FLegendVisible || legend.IsEmpty())
    return area;
  const qreal titleHeight = TextHeight(FLegendTitle);
  const QSizeF single = legend.NaturalSize();
  // The candidate rooms are the full width and 40 % of the height below the plot, or half the
  // width and the full height at the right. The legend title's height is taken from both.
  const TKSWLegendFit fitBelow = legend.Fit(QSizeF(area.width(), area.height() * legendBelowShare - titleHeight));
  const TKSWLegendFit fitRight = legend.Fit(QSizeF(area.width() / 2, area.height() - titleHeight));
  // Below is preferred when one column fits into 40 % of the height, or when that column is wider
  // than 40 % of the area. For a 500×400 area and a 180×100 column with no title, 100 <= 160, so
  // the legend goes below.
  bool below = single.height() + titleHeight <= area.height() * legendBelowShare || single.width() * 2.5 > area.width();
  // Where the preferred side leaves lines out, the other side is taken when it shows more.
  if (below && !fitBelow.AllShown() && fitRight.Shown > fitBelow.Shown)
    below = false;
  else if (!below && !fitRight.AllShown() && fitBelow.Shown > fitRight.Shown)
    below = true;
  const TKSWLegendFit &fit = below ? fitBelow : fitRight;
  // No columns means not even the count of the left-out lines fits. The legend is then dropped and
  // the plot keeps the whole area.
  if (fit.Columns < 1)
    return area;
  if (below) {
    const QSizeF size = fit.Size;
    // The legend is centred horizontally and sits on the area's bottom edge, with its title drawn
    // just above it.
    const QRectF rect(area.center().x() - size.width() / 2, area.bottom() - size.height(), size.width(), size.height());
    DrawText(p, FLegendTitle, area, rect.top() - titleHeight, false);
    legend.Paint(p, rect.topLeft(), fit);
    // The plot keeps what lies above the legend title, less legendGap, and never gets a negative
    // height.
    return QRectF(area.left(), area.top(), area.width(), std::max<qreal>(0, rect.top() - titleHeight - legendGap - area.top()));
  }
  const qreal w = fit.Size.width();
  const qreal h = fit.Size.height() + titleHeight;
  // The legend is centred vertically at the right edge, with the title inside the same rectangle
  // above the lines.
  const QRectF rect(area.right() - w, area.center().y() - h / 2, w, h);
  DrawText(p, FLegendTitle, rect, rect.top(), false);
  legend.Paint(p, rect.topLeft() + QPointF(0, titleHeight), fit);
  // Three legend gaps (18 px) separate the plot from a legend at the right.
  return QRectF(area.left(), area.top(), std::max<qreal>(0, rect.left() - legendGap * 3 - area.left()), area.height());
}

void TKSWChart::DrawPlot(QPainter *p, const QRectF &plot)
{
  // Below 10 px there is nothing readable to draw.
  if (plot.width() < 10 || plot.height() < 10)
    return;
  for (const TKSWChartSeries *s : FSeries) {
    if (!s->Active() || s->Kind() != TKSWChartSeries::ckPie)
      continue;
    QList<TKSWPieSlice> slices;
    for (int i = 0; i < s->Count(); ++i)
      slices.append({s->Point(i).Value, PointColor(s, i)});
    TKSWPieLook look;
    look.DepthPercent = FPieDepth;
    look.Elevation = FPieElevation;
    look.Rotation = FPieRotation;
    look.FrameEmbossed = s->FrameEmbossed();
    look.FrameWidth = s->FrameWidth();
    KSWPaintPie(p, plot, slices, look);
    break;  // one pie per chart
  }
  if (FHasLines) {
    QFont marks = FLegendFont;
    marks.setPixelSize(11);
    FLines->Paint(p, plot, marks);
  }
}

void TKSWChart::Render(QPainter *painter, const QRectF &target)
{
  // The rebuild is deferred to drawing time, so any number of series changes cost one rebuild.
  if (FDirty) {
    FHasLines = FLines->Rebuild(this, FSeries);
    FDirty = false;
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::TextAntialiasing);
  painter->setClipRect(target, Qt::IntersectClip);
  painter->fillRect(target, FBackground);
  const QRectF area = target.adjusted(FMargins.left(), FMargins.top(), -FMargins.right(), -FMargins.bottom());
  qreal top = DrawText(painter, FTitle, area, area.top(), false);
  top = DrawText(painter, FSubTitle, area, top, false);
  // The foot is placed before the legend, so the legend and plot share only the band between the
  // text blocks.
  const qreal bottom = DrawText(painter, FFoot, area, area.bottom(), true);
  const QRectF rest(area.left(), top, area.width(), std::max<qreal>(0, bottom - top));
  DrawPlot(painter, PlaceLegend(painter, rest));
  painter->restore();

  // A fresh save after the restore means AfterDraw sees none of the chart's clip or hints. It gets
  // its origin at the target's top left and 12 px Arial as the default font.
  painter->save();
  painter->translate(target.topLeft());
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  painter->setFont(font);
  emit AfterDraw(painter);
  painter->restore();
}

QImage TKSWChart::ToImage(const QSize &size)
{
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // Screen resolution, so fonts given in points come out as on the screen.
  const int dotsPerMeter = qRound(screenDpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(FBackground);
  QPainter p(&image);
  Render(&p, QRectF(QPointF(0, 0), size));
  return image;
}

void TKSWChart::Print(QPainter *painter, const QRectF &pageRect)
{
  // The margins are percentages of the page, so a 10 % left margin on a 1000-unit page is 100
  // units.
  const QRectF r = pageRect.adjusted(pageRect.width() * FPrintMargins.left() / 100, pageRect.height() * FPrintMargins.top() / 100,
                                     -pageRect.width() * FPrintMargins.right() / 100,
                                     -pageRect.height() * FPrintMargins.bottom() / 100);
  const QPaintDevice *device = painter->device();
  if (r.width() <= 0 || r.height() <= 0 || !device)
    return;
  // The chart is laid out at the pixel size a 96 dpi screen would give. For example, 6000 device
  // units at 600 dpi become 960 px.
  const QSizeF logical(std::round(r.width() * screenDpi / device->logicalDpiX()),
                       std::round(r.height() * screenDpi / device->logicalDpiY()));
  // Recorded first: a picture resolves fonts at screen resolution, point sizes as well as pixel
  // sizes, and scales the whole drawing by the device's resolution when it is played.
  QPicture picture;
  QPainter recorder(&picture);
  Render(&recorder, QRectF(QPointF(0, 0), logical));
  recorder.end();
  // Playing a picture scales it by the device's dpi over the picture's. Dividing that out leaves a
  // net scale of r.width / logical.width, which is 6.25 in the example above.
  const qreal playScaleX = qreal(device->logicalDpiX()) / picture.logicalDpiX();
  const qreal playScaleY = qreal(device->logicalDpiY()) / picture.logicalDpiY();
  painter->save();
  painter->translate(r.topLeft());
  painter->scale(r.width() / logical.width() / playScaleX, r.height() / logical.height() / playScaleY);
  painter->drawPicture(QPointF(0, 0), picture);
  painter->restore();
}

void TKSWChart::CopyToClipboard()
{
  // The image has the widget's current size, so it matches what is on the screen.
  QGuiApplication::clipboard()->setImage(ToImage(size()));
}

void TKSWChart::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  Render(&p, rect());
}
