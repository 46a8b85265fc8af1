#pragma once
// The program's chart: title and subtitle lines, one plot (a pie painted here, or line series on
// Qt Charts axes), a legend listing each slice's label with its value right-aligned, and foot
// lines. One routine draws it all, on the screen, into an image and on a printer page; after
// every drawing AfterDraw lets the owner add to it.

#include "KSW_ChartLegend.h"
#include "KSW_ChartSeries.h"

#include <QFont>
#include <QMargins>
#include <QMarginsF>
#include <QStringList>
#include <QWidget>
#include <memory>

class TKSWChartLines;

// A block of text lines (title, subtitle, legend title, foot).
struct TKSWChartText {
  QStringList Lines;
  QFont Font;
  QColor Color = Qt::black;
  Qt::Alignment Alignment = Qt::AlignHCenter;
  bool Visible = true;
  QString Text() const { return Lines.join(QLatin1Char('\n')); }
};

class TKSWChart : public QWidget {
  Q_OBJECT
public:
  explicit TKSWChart(QWidget *parent = nullptr);
  ~TKSWChart() override;

  TKSWChartText &Title() { return FTitle; }
  TKSWChartText &SubTitle() { return FSubTitle; }
  TKSWChartText &LegendTitle() { return FLegendTitle; }
  TKSWChartText &Foot() { return FFoot; }
  // "Title\r\nSecond line" form: the lines of the title.
  void SetTitleText(const QString &text);

  bool LegendVisible() const { return FLegendVisible; }
  void SetLegendVisible(bool on);
  QFont LegendFont() const { return FLegendFont; }
  void SetLegendFont(const QFont &font);
  QColor BackgroundColor() const { return FBackground; }
  void SetBackgroundColor(const QColor &color);
  QMargins ChartMargins() const { return FMargins; }
  void SetChartMargins(const QMargins &margins);
  // Colours given to points without their own, in turn.
  void SetPalette(const QList<QColor> &colors);
  QColor PaletteColor(int i) const;

  // The pie's three-dimensional look: thickness in percent of its diameter (0: flat), tilt and
  // the angle the first slice starts at.
  void SetPie3D(int depthPercent, int elevation = 315, int rotation = 360);
  int Pie3DDepth() const { return FPieDepth; }
  int Pie3DElevation() const { return FPieElevation; }
  int Pie3DRotation() const { return FPieRotation; }

  // Series belong to the chart.
  TKSWChartSeries *AddSeries(TKSWChartSeries::TKind kind);
  QList<TKSWChartSeries *> Series() const { return FSeries; }
  void ClearAll();

  // The colour a point is drawn in (its own or the palette's).
  QColor PointColor(const TKSWChartSeries *series, int i) const;
  // Legend lines as shown: label and formatted value of each slice or line of the active series.
  using TLegendItem = TKSWLegendLine;
  QList<TLegendItem> LegendItems() const;

  // Draws the whole chart into the rectangle, in the painter's units taken as pixels.
  void Render(QPainter *painter, const QRectF &target);
  QImage ToImage(const QSize &size);
  // Draws the chart into a page rectangle (device units of a printer or PDF page): laid out at the
  // pixel size a 96 dpi screen would give the rectangle inside the print margins, then scaled, so
  // texts (in pixel or point sizes, also those of AfterDraw) keep their proportion at any resolution.
  void Print(QPainter *painter, const QRectF &pageRect);
  // Print margins in percent of the page rectangle (left, top, right, bottom).
  QMarginsF PrintMargins() const { return FPrintMargins; }
  void SetPrintMargins(const QMarginsF &percent) { FPrintMargins = percent; }
  // The chart as shown, as an image on the clipboard.
  void CopyToClipboard();

  QSize sizeHint() const override { return QSize(300, 240); }
  QSize minimumSizeHint() const override { return QSize(100, 100); }

signals:
  // End of every drawing; (0,0) is the chart's top left corner, one unit one chart pixel.
  void AfterDraw(QPainter *painter);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void Refresh();
  qreal TextHeight(const TKSWChartText &t) const;
  qreal DrawText(QPainter *p, const TKSWChartText &t, const QRectF &area, qreal y, bool fromBottom);
  QRectF PlaceLegend(QPainter *p, const QRectF &area);
  void DrawPlot(QPainter *p, const QRectF &plot);

  TKSWChartText FTitle;
  TKSWChartText FSubTitle;
  TKSWChartText FLegendTitle;
  TKSWChartText FFoot;
  bool FLegendVisible = true;
  QFont FLegendFont;
  QColor FBackground = Qt::white;
  QMargins FMargins{10, 5, 10, 2};
  QMarginsF FPrintMargins{10, 8, 10, 8};
  QList<QColor> FPalette;
  QList<TKSWChartSeries *> FSeries;
  int FPieDepth = 0;
  int FPieElevation = 315;
  int FPieRotation = 360;
  std::unique_ptr<TKSWChartLines> FLines;
  bool FHasLines = false;
  bool FDirty = true;
};
