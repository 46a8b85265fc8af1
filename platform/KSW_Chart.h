#pragma once
// The program's chart: title and subtitle lines, one plot of pie or line series drawn by Qt Charts,
// a legend listing each slice's label with its value right-aligned, and foot lines. One routine
// draws it all, on the screen, into an image and on a printer page.

#include "KSW_ChartSeries.h"

#include <QFont>
#include <QMargins>
#include <QStringList>
#include <QWidget>

class QChart;
class QGraphicsScene;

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

  // Series belong to the chart.
  TKSWChartSeries *AddSeries(TKSWChartSeries::TKind kind);
  QList<TKSWChartSeries *> Series() const { return FSeries; }
  void ClearAll();

  // The colour a point is drawn in (its own or the palette's).
  QColor PointColor(const TKSWChartSeries *series, int i) const;
  // Legend lines as shown: label and formatted value of each slice or line of the active series.
  struct TLegendItem {
    QString Label;
    QString Value;
    QColor Color;
  };
  QList<TLegendItem> LegendItems() const;

  // Draws the whole chart into the rectangle, in the painter's units taken as pixels.
  void Render(QPainter *painter, const QRectF &target);
  QImage ToImage(const QSize &size);

  // 3-D look of pies: depth in percent of the pie's size (0 draws flat).
  void SetPie3D(int depthPercent, int elevation = 315, int rotation = 360);
  int Pie3DDepth() const { return FPie3DDepth; }
  // Draws the chart scaled into a printer page's rectangle.
  void Print(QPainter *painter, const QRectF &pageRect);
  void CopyToClipboard();

  QSize sizeHint() const override { return QSize(300, 240); }
  QSize minimumSizeHint() const override { return QSize(100, 100); }

signals:
  // After every drawing, in chart pixels from the chart's top-left corner.
  void AfterDraw(QPainter *painter);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void Rebuild();
  void Refresh();
  qreal TextHeight(const TKSWChartText &t) const;
  qreal DrawText(QPainter *p, const TKSWChartText &t, const QRectF &area, qreal y, bool fromBottom);
  QSizeF LegendSize() const;
  void DrawLegend(QPainter *p, const QRectF &area);
  void DrawLineMarks(QPainter *p, const QRectF &plot);

  TKSWChartText FTitle;
  TKSWChartText FSubTitle;
  TKSWChartText FLegendTitle;
  TKSWChartText FFoot;
  bool FLegendVisible = true;
  QFont FLegendFont;
  QColor FBackground = Qt::white;
  QMargins FMargins{10, 5, 10, 2};
  QList<QColor> FPalette;
  QList<TKSWChartSeries *> FSeries;
  QGraphicsScene *FScene;
  QChart *FChart;
  bool FDirty = true;
  int FPie3DDepth = 0;
};
