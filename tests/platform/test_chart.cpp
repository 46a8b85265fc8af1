/*
 * Tests of the chart widget and its pie painter. Most tests render to a QImage and judge the
 * result by pixel colours, using the helpers below. TTextDevice instead records only the texts
 * drawn, with their device extent and clip, so legend layout can be checked string by string on
 * screen-sized and printed devices. Other tests cover how printing scales a chart laid out at 96
 * dpi into a page rectangle, the AfterDraw hook in chart pixels, and the clipboard copy.
 */
#include "KSW_Chart.h"
#include "KSW_ChartLines.h"
#include "KSW_ChartPie.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QtMath>
#include <QtTest>

namespace {
// All three channels must differ by less than the tolerance, so the default of 6 allows a
// difference of up to 5. Alpha is ignored.
bool Near(const QColor &a, const QColor &b, int tolerance = 6)
{
  return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance &&
         qAbs(a.blue() - b.blue()) < tolerance;
}

// Scans every pixel on each call, so a 300 by 240 image costs 72000 comparisons.
int CountColour(const QImage &image, const QColor &c, int tolerance = 6)
{
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += Near(image.pixelColor(x, y), c, tolerance);
  return n;
}

bool HasColour(const QImage &image, const QColor &c, int tolerance = 6)
{
  return CountColour(image, c, tolerance) > 0;
}

// A solid square of the colour: a marker, not a 2 px line.
bool HasBlock(const QImage &image, const QColor &c, int size)
{
  // Tries every top-left corner where a size-by-size square still fits and stops at the first
  // match. The tolerance here is fixed at 3, tighter than the other helpers use.
  for (int y = 0; y + size <= image.height(); ++y)
    for (int x = 0; x + size <= image.width(); ++x) {
      bool all = true;
      for (int dy = 0; dy < size && all; ++dy)
        for (int dx = 0; dx < size && all; ++dx)
          all = Near(image.pixelColor(x + dx, y + dy), c, 3);
      if (all)
        return true;
    }
  return false;
}

// Pixels of a neutral grey between the two levels: the upper, silver part of the value marks.
int CountGreys(const QImage &image, int from, int to)
{
  // Only exact greys count, with equal channels and a level in from..to inclusive. Antialiased or
  // tinted pixels never count.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() == c.green() && c.green() == c.blue() && c.red() >= from && c.red() <= to;
    }
  return n;
}

// An unweighted sum from 0 to 765, used only to compare shades of one colour.
int Lightness(const QColor &c)
{
  return c.red() + c.green() + c.blue();
}

// The default 300 by 240 matches the pie area the painter tests use, so geometry and pixels line
// up.
QImage Blank(int w = 300, int h = 240)
{
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  return image;
}

// A text as drawn: its extent on the device and the clip it was drawn under.
struct TDrawnText {
  QString Text;
  qreal Left, Right, Baseline;
  QRectF Clip;  // null: not clipped
};

// A paint device that keeps only the texts drawn on it, with where they land and what clips them:
// a text cut by its clip shows as a fragment, whatever the string.
class TTextDevice : public QPaintDevice {
public:
  // The size is in device pixels. The dpi decides how QPainter and fonts measure points on this
  // device.
  TTextDevice(const QSize &size, int dpi) : FSize(size), FDpi(dpi) {}
  // paintEngine() is const but must hand out a writable engine, which is why FEngine is mutable.
  QPaintEngine *paintEngine() const override { return &FEngine; }
  const QList<TDrawnText> &Texts() const { return FEngine.Texts; }

protected:
  // The millimetre sizes are derived from the pixels and the dpi: 3508 px at 300 dpi gives 3508 *
  // 25.4 / 300, about 297 mm. The pixel ratio is 1, and the scaled ratio returns the scale factor
  // itself so that it also means 1.
  int metric(PaintDeviceMetric m) const override
  {
    switch (m) {
    case PdmWidth: return FSize.width();
    case PdmHeight: return FSize.height();
    case PdmWidthMM: return qRound(FSize.width() * 25.4 / FDpi);
    case PdmHeightMM: return qRound(FSize.height() * 25.4 / FDpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return FDpi;
    case PdmDepth: return 32;
    case PdmNumColors: return INT_MAX;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
  }

private:
  // Every drawing call except text is discarded, so Texts holds exactly the strings the chart
  // drew, in drawing order.
  class TEngine : public QPaintEngine {
  public:
    TEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QList<TDrawnText> Texts;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    // Only the horizontal scale m11 is applied to the width, so rotation or shear would not be
    // reflected in Right. A 20 px wide text under a scale of 3.125 spans 62.5 device pixels. The
    // clip is mapped the same way, so it can be compared with Left and Right directly.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
      const QTransform t = painter()->combinedTransform();
      const QPointF at = t.map(p);
      const QRectF clip = painter()->hasClipping() ? t.mapRect(painter()->clipBoundingRect()) : QRectF();
      Texts.append({item.text(), at.x(), at.x() + item.width() * t.m11(), at.y(), clip});
    }
  };
  mutable TEngine FEngine;
  QSize FSize;
  int FDpi;
};

// Distinct slice colours, so each can be counted on its own. Magenta is a colour the chart itself
// does not produce, used to find what the AfterDraw handlers paint.
const QColor aktiva(0x7C, 0xD6, 0x78);
const QColor passiva(0xFF, 0x9B, 0x9B);
const QColor einnahmen(0x7D, 0xBE, 0xFF);
const QColor ausgaben(0xFF, 0xC9, 0x64);
const QColor magenta(0xFF, 0x00, 0xFF);
}  // namespace

class TestChart : public QObject {
  Q_OBJECT

private slots:
  void legendListsActiveSeriesWithFormattedValues()
  {
    // A point's own colour wins. A point without one takes the palette entry at its index, so the
    // second point gets the second colour. The value format supplies German grouping and the
    // currency sign, and an inactive series is left out until it is activated again, when it is
    // listed after the pie points under its title.
    TKSWChart chart;
    TKSWChartSeries *pie = chart.AddSeries(TKSWChartSeries::ckPie);
    pie->SetValueFormat(QStringLiteral("#,##0.00 €"));
    pie->Add(1299.5, QStringLiteral("Aktiva"), QColor(0x7CD678));
    pie->Add(-20, QStringLiteral("Passiva"));
    TKSWChartSeries *line = chart.AddSeries(TKSWChartSeries::ckLine);
    line->SetTitle(QStringLiteral("Aktiva"));
    line->Add(5, QStringLiteral("2024"));
    line->SetActive(false);
    chart.SetPalette({QColor(0x4466A3), QColor(0xF39C35)});
    const QList<TKSWChart::TLegendItem> items = chart.LegendItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).Value, QStringLiteral("1.299,50 €"));
    QCOMPARE(items.at(0).Color, QColor(0x7CD678));
    QCOMPARE(items.at(1).Value, QStringLiteral("-20,00 €"));
    QCOMPARE(items.at(1).Color, QColor(0xF39C35));  // the palette colour of the second point
    line->SetActive(true);
    QCOMPARE(chart.LegendItems().size(), 3);
    QCOMPARE(chart.LegendItems().at(2).Label, QStringLiteral("Aktiva"));
  }

  void rendersTitleSlicesAndLegend_data()
  {
    QTest::addColumn<int>("depth");
    QTest::newRow("flat") << 0;
    QTest::newRow("17 %") << 17;
    QTest::newRow("23 %") << 23;
  }

  void rendersTitleSlicesAndLegend()
  {
    QFETCH(int, depth);
    TKSWChart chart;
    chart.SetBackgroundColor(Qt::white);
    // The title text is split at the CR LF into two lines.
    chart.SetPie3D(depth);
    QCOMPARE(chart.Pie3DDepth(), depth);
    chart.SetTitleText(QStringLiteral("Auswertung\r\nVermögensdarstellung"));
    QCOMPARE(chart.Title().Lines, (QStringList{"Auswertung", "Vermögensdarstellung"}));
    TKSWChartSeries *pie = chart.AddSeries(TKSWChartSeries::ckPie);
    pie->SetFrame(true, 4);
    pie->Add(3, QStringLiteral("Aktiva"), aktiva);
    pie->Add(1, QStringLiteral("Passiva"), passiva);
    pie->Add(2, QStringLiteral("Einnahmen"), einnahmen);
    pie->Add(2, QStringLiteral("Ausgaben"), ausgaben);
    const QImage image = chart.ToImage(QSize(260, 300));
    // More than 300 pixels rules out the legend square alone, which has 100.
    for (const QColor &c : {aktiva, passiva, einnahmen, ausgaben})
      QVERIFY2(CountColour(image, c) > 300, qPrintable(c.name()));  // a slice, not only a legend square
    // After Clear the colour is gone everywhere, so the legend entry went with the slice.
    pie->Clear();
    const QImage empty = chart.ToImage(QSize(260, 300));
    QVERIFY(!HasColour(empty, aktiva));
  }

  // The front slice's wall shows below the top face, darker than the slice; a flat pie has none.
  void sideWallBelowTopFace_data()
  {
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("wall");
    QTest::newRow("17 %") << 17 << true;
    QTest::newRow("23 %") << 23 << true;
    QTest::newRow("flat") << 0 << false;
  }

  void sideWallBelowTopFace()
  {
    QFETCH(int, depth);
    QFETCH(bool, wall);
    TKSWPieLook look;
    look.DepthPercent = depth;
    const QRectF area(0, 0, 300, 240);
    // Rotation 360: the first slice runs over the back half, the second over the front.
    const QList<TKSWPieSlice> slices = {{1, aktiva}, {1, einnahmen}};
    QImage image = Blank();
    QPainter p(&image);
    KSWPaintPie(&p, area, slices, look);
    p.end();
    const TKSWPieGeometry geo = KSWPieGeometry(area, look);
    // The 3D rows must produce a wall of more than 5 px, and the flat row must not.
    QCOMPARE(geo.WallHeight > 5, wall);
    const QPoint off(0, int(geo.Top.height() * 0.35));  // outside the lighter middle
    QVERIFY(Near(image.pixelColor(geo.Top.center().toPoint() - off), aktiva));
    QVERIFY(Near(image.pixelColor(geo.Top.center().toPoint() + off), einnahmen));
    // Four pixels below the top face lie on the wall in 3D and on the white background when flat.
    const QColor below = image.pixelColor(int(geo.Top.center().x()), int(geo.Top.bottom() + 4));
    if (wall) {
      QVERIFY2(Lightness(below) < Lightness(einnahmen) - 60, qPrintable(below.name()));
      // A darker shade could come from anywhere, so blue above red ties the wall to the front
      // slice's colour.
      QVERIFY(below.blue() > below.red());  // a shade of the slice's own blue
    } else {
      QCOMPARE(below, QColor(Qt::white));
    }
  }

  // One slice left (alone or beside slices of 0) is a whole pie without a radius line.
  void singleSliceHasNoStrayLine_data()
  {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("depth");
    QTest::newRow("alone, flat") << QList<double>{5} << 0;
    QTest::newRow("alone, 17 %") << QList<double>{5} << 17;
    QTest::newRow("between zero and negative slices") << QList<double>{0, 5, -3} << 17;
  }

  void singleSliceHasNoStrayLine()
  {
    QFETCH(QList<double>, values);
    QFETCH(int, depth);
    const QList<QColor> colours = {passiva, einnahmen, ausgaben};
    QList<TKSWPieSlice> slices;
    // Colours cycle by index, so each value keeps its own colour, and `shown` is the colour of the
    // 5.
    for (int i = 0; i < values.size(); ++i)
      slices.append({values.at(i), colours.at(i % colours.size())});
    const QColor shown = colours.at(values.indexOf(5));
    TKSWPieLook look;
    look.DepthPercent = depth;
    const QRectF area(0, 0, 300, 240);
    QImage image = Blank();
    QPainter p(&image);
    KSWPaintPie(&p, area, slices, look);
    p.end();
    const TKSWPieGeometry geo = KSWPieGeometry(area, look);
    // Every slice would start at three o'clock: along that radius nothing darker than the slice.
    const int y = qRound(geo.Top.center().y());
    // The scan starts 2 px right of the centre and stops 4 px short of the edge, to stay on the
    // face. A pixel more than 6 darker than the slice would be a radius line.
    for (int x = int(geo.Top.center().x()) + 2; x < int(geo.Top.right()) - 4; ++x)
      QVERIFY2(Lightness(image.pixelColor(x, y)) >= Lightness(shown) - 6, qPrintable(QString::number(x)));
    // Slices of 0 and below are not drawn at all, not even as a hairline.
    for (const QColor &c : colours)
      if (c != shown)
        QVERIFY(!HasColour(image, c));
  }

  void zeroSlicesDrawNoPieButStayInTheLegend()
  {
    TKSWChart chart;
    chart.SetPie3D(17);
    TKSWChartSeries *pie = chart.AddSeries(TKSWChartSeries::ckPie);
    pie->Add(0, QStringLiteral("Aktiva"), aktiva);
    pie->Add(0, QStringLiteral("Passiva"), passiva);
    const QList<TKSWChart::TLegendItem> items = chart.LegendItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1).Label, QStringLiteral("Passiva"));
    // A zero value stays in the legend, formatted with two decimals.
    QCOMPARE(items.at(1).Value, QStringLiteral("0,00"));
    const QImage image = chart.ToImage(QSize(300, 300));
    // Only the legend squares (10 by 10) carry the colours.
    QVERIFY(CountColour(image, aktiva) > 20);
    QVERIFY(CountColour(image, aktiva) <= 100);
    QVERIFY(CountColour(image, passiva) <= 100);
  }

  void embossedFrameIsLitTopLeft()
  {
    TKSWPieLook look;
    look.FrameEmbossed = true;
    look.FrameWidth = 4;
    const QRectF area(0, 0, 300, 240);
    QImage image = Blank();
    QPainter p(&image);
    KSWPaintPie(&p, area, {{1, einnahmen}}, look);
    p.end();
    const TKSWPieGeometry geo = KSWPieGeometry(area, look);
    // Two pixels in from the face's bounding rectangle lies halfway across the 4 px frame.
    const QRectF ring = geo.Top.adjusted(2, 2, -2, -2);  // the middle of the 4 px frame
    // Angles run counter-clockwise from three o'clock, with y negated because image rows grow
    // downward. So 135 is upper left and 315 lower right.
    const auto at = [&](qreal deg) {
      const qreal a = qDegreesToRadians(deg);
      return image.pixelColor(qRound(ring.center().x() + ring.width() / 2 * std::cos(a)),
                              qRound(ring.center().y() - ring.height() / 2 * std::sin(a)));
    };
    QVERIFY(Lightness(at(135)) > Lightness(einnahmen) + 40);
    QVERIFY(Lightness(at(315)) < Lightness(einnahmen) - 40);
    // Inside the frame the slice keeps its colour.
    QVERIFY(Near(image.pixelColor(ring.center().toPoint() + QPoint(int(ring.width() / 2) - 12, 0)), einnahmen));
  }

  void linePointsInTheirColoursWithRectangleMarkers()
  {
    TKSWChart chart;
    TKSWChartSeries *line = chart.AddSeries(TKSWChartSeries::ckLine);
    line->Add(100, QStringLiteral("2021"), aktiva);
    line->Add(150, QStringLiteral("2022"), passiva);
    line->Add(120, QStringLiteral("2023"), einnahmen);
    const QImage image = chart.ToImage(QSize(400, 300));
    // A solid 5 by 5 block in each point's colour proves a rectangle marker is drawn. A 2 px line
    // could not contain one.
    for (const QColor &c : {aktiva, passiva, einnahmen})
      QVERIFY2(HasBlock(image, c, 5), qPrintable(c.name()));
  }

  // A point after a skipped stretch: no line leads to it, and the axis shows the break between.
  void lineStopsAtABreak()
  {
    TKSWChart chart;
    chart.SetChartMargins(QMargins(10, 10, 10, 10));
    TKSWChartSeries *line = chart.AddSeries(TKSWChartSeries::ckLine);
    line->Add(100, QStringLiteral("1"), aktiva);
    // The fourth argument marks this point as following a break, so the point before it is left
    // unjoined.
    line->Add(100, QStringLiteral("2020"), aktiva, true);
    line->Add(100, QStringLiteral("2021"), aktiva);
    const QImage image = chart.ToImage(QSize(400, 300));
    // All points at one height: the line runs along one row, from the second point to the third only.
    int row = -1, longest = 0;
    for (int y = 0; y < image.height(); ++y) {
      int run = 0;
      for (int x = 0; x < image.width(); ++x) {
        run = Near(image.pixelColor(x, y), aktiva, 30) ? run + 1 : 0;
        if (run > longest)
          longest = run, row = y;
      }
    }
    QVERIFY(row >= 0);
    const auto lineAt = [&](int x) { return Near(image.pixelColor(x, row), aktiva, 30); };
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
      if (lineAt(x)) {
        first = first < 0 ? x : first;
        last = x;
      }
    // The line covers the right third (2020 to 2021), the left third holds only the first marker.
    const int third = (last - first) / 3;
    QVERIFY(lineAt(last - third));
    QVERIFY(!lineAt(first + third));
    QVERIFY(!lineAt(first + third / 2));
    // The dashed grey line of the break stands between the first and second point.
    int greys = 0;
    // Only exact 0xA0 greys count, searched in every row between just right of the first marker
    // and two thirds of the way across.
    for (int x = first + 5; x < first + third * 2; ++x)
      for (int y = 0; y < image.height(); ++y)
        greys += image.pixelColor(x, y) == QColor(0xA0, 0xA0, 0xA0);
    QVERIFY2(greys > 20, qPrintable(QString::number(greys)));
    // The same points without the break must be joined through the stretch that was empty before.
    line->Clear();
    line->Add(100, QStringLiteral("1"), aktiva);
    line->Add(100, QStringLiteral("2020"), aktiva);
    line->Add(100, QStringLiteral("2021"), aktiva);
    const QImage joined = chart.ToImage(QSize(400, 300));
    QVERIFY(Near(joined.pixelColor(first + third, row), aktiva, 30));
  }

  // Each row pairs an axis step with the decimals needed to tell neighbouring labels apart. A step
  // of 0.25 needs two decimals, and a third has no exact decimal form, so the row expects the 6
  // given here.
  void axisNumbersDifferBetweenLines_data()
  {
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::newRow("thousands") << 10000.0 << 0;
    QTest::newRow("whole") << 1.0 << 0;
    QTest::newRow("a fifth, as for an empty book") << 0.2 << 1;
    QTest::newRow("a quarter") << 0.25 << 2;
    QTest::newRow("a half") << 0.5 << 1;
    QTest::newRow("tiny") << 0.00002 << 5;
    QTest::newRow("no round step") << 1.0 / 3 << 6;
  }
  void axisNumbersDifferBetweenLines()
  {
    QFETCH(double, step);
    QFETCH(int, decimals);
    QCOMPARE(AxisLabelDecimals(step), decimals);
  }

  void marksToggleWithoutAddingPointsAgain()
  {
    TKSWChart chart;
    TKSWChartSeries *line = chart.AddSeries(TKSWChartSeries::ckLine);
    line->Add(100, QStringLiteral("2021"), aktiva);
    line->Add(150, QStringLiteral("2022"), aktiva);
    const QImage plain = chart.ToImage(QSize(400, 300));
    line->SetMarksVisible(true);
    const QImage marked = chart.ToImage(QSize(400, 300));
    // Turning marks on changes the image and adds over 200 pixels of the silver box greys.
    QVERIFY(marked != plain);
    // The value sits in a box of silver (90 % opaque over white) fading to white.
    QVERIFY(CountGreys(marked, 196, 215) > CountGreys(plain, 196, 215) + 200);
    line->SetMarksVisible(false);
    // Turning marks off gives back the plain image pixel for pixel, so toggling adds no points and
    // leaves no trace.
    QCOMPARE(chart.ToImage(QSize(400, 300)), plain);
  }

  void afterDrawInChartPixels_data()
  {
    QTest::addColumn<bool>("widget");
    QTest::newRow("image") << false;
    QTest::newRow("screen") << true;
  }

  void afterDrawInChartPixels()
  {
    QFETCH(bool, widget);
    TKSWChart chart;
    chart.resize(300, 200);
    int calls = 0;
    // The handler paints at fixed chart coordinates. The checks below prove the painter it
    // receives is in chart pixels for both ToImage and a widget grab.
    connect(&chart, &TKSWChart::AfterDraw, this, [&](QPainter *p) {
      ++calls;
      p->fillRect(QRect(35, 35, 10, 10), magenta);
    });
    const QImage image = widget ? chart.grab().toImage() : chart.ToImage(QSize(300, 200));
    QVERIFY(calls > 0);
    // The 10 by 10 square covers 35 to 44 inclusive, so 44 is inside and 45 and 34 are outside.
    QCOMPARE(image.pixelColor(35, 35), magenta);
    QCOMPARE(image.pixelColor(44, 44), magenta);
    QVERIFY(image.pixelColor(45, 45) != magenta);
    QVERIFY(image.pixelColor(34, 34) != magenta);
  }

  // A 300 dpi "page": the chart is laid out at 96 dpi and scaled by 300/96 into the rectangle.
  void printScalesTheChartIntoThePageRectangle()
  {
    TKSWChart chart;
    chart.SetBackgroundColor(QColor(0xF7, 0xF7, 0xF7));
    chart.SetPrintMargins(QMarginsF(0, 0, 0, 0));
    connect(&chart, &TKSWChart::AfterDraw, this, [](QPainter *p) { p->fillRect(QRect(35, 35, 10, 10), magenta); });
    QImage page = Blank(1200, 900);
    // 300 dpi is about 11811 dots per metre. At 300/96 = 3.125, the 1000 by 800 rectangle holds a
    // 320 by 256 chart.
    const int dotsPerMeter = qRound(300 / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    QPainter p(&page);
    chart.Print(&p, QRectF(100, 50, 1000, 800));
    p.end();
    // 35 to 45 chart pixels are 109 to 141 page pixels from the rectangle's corner.
    QCOMPARE(page.pixelColor(100 + 112, 50 + 112), magenta);
    QCOMPARE(page.pixelColor(100 + 138, 50 + 138), magenta);
    // These points lie just outside the scaled square, 106 on the left and 144 on the right, each
    // at mid-height.
    QVERIFY(page.pixelColor(100 + 106, 50 + 125) != magenta);
    QVERIFY(page.pixelColor(100 + 144, 50 + 125) != magenta);
    // The chart fills the rectangle and stays inside it.
    QCOMPARE(page.pixelColor(1095, 845), QColor(0xF7, 0xF7, 0xF7));
    QCOMPARE(page.pixelColor(1105, 845), QColor(Qt::white));
    QCOMPARE(page.pixelColor(95, 55), QColor(Qt::white));
  }

  // The history legend's "Arial 9 pt" prints as large, in proportion, as it shows on the screen.
  void printKeepsTextInProportion_data()
  {
    QTest::addColumn<bool>("points");
    QTest::newRow("9 pt") << true;
    QTest::newRow("12 px") << false;
  }

  void printKeepsTextInProportion()
  {
    QFETCH(bool, points);
    TKSWChart chart;
    chart.SetPrintMargins(QMarginsF(0, 0, 0, 0));
    connect(&chart, &TKSWChart::AfterDraw, this, [points](QPainter *p) {
      QFont font(QStringLiteral("Arial"));
      // 9 pt at 96 dpi is 12 px, so both rows draw text of the same screen height.
      if (points)
        font.setPointSize(9);
      else
        font.setPixelSize(12);
      p->setFont(font);
      p->setPen(Qt::black);
      p->drawText(50, 60, QStringLiteral("Xg"));
    });
    // Counts the rows from the first to the last that hold any pixel darker than grey level 100.
    // This measures the ink, not the font's nominal size.
    const auto inkHeight = [](const QImage &image) {
      int top = -1, bottom = -1;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (qGray(image.pixel(x, y)) < 100) {
            top = top < 0 ? y : top;
            bottom = y;
          }
      return bottom - top + 1;
    };
    const int screen = inkHeight(chart.ToImage(QSize(320, 240)));
    QImage page = Blank(1000, 750);
    const int dotsPerMeter = qRound(300 / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    QPainter p(&page);
    // The 1000 by 750 page at 300 dpi holds the same 320 by 240 chart as the screen image, so the
    // text should grow by about 3.125. Between 2.8 and 3.5 passes.
    chart.Print(&p, QRectF(0, 0, 1000, 750));
    p.end();
    const qreal ratio = qreal(inkHeight(page)) / screen;
    QVERIFY2(screen > 5 && ratio > 2.8 && ratio < 3.5, qPrintable(QStringLiteral("%1 / %2").arg(inkHeight(page)).arg(screen)));
  }

  void printKeepsTheMarginsOfThePage()
  {
    TKSWChart chart;
    chart.SetBackgroundColor(QColor(0xF7, 0xF7, 0xF7));
    chart.SetPrintMargins(QMarginsF(10, 20, 10, 20));
    QImage page = Blank(1000, 800);
    QPainter p(&page);
    chart.Print(&p, QRectF(0, 0, 1000, 800));
    p.end();
    // The checks put the chart's edges near 10 % of the page width and 20 % of its height: 100 and
    // 900 across, 160 down.
    QCOMPARE(page.pixelColor(95, 400), QColor(Qt::white));
    QCOMPARE(page.pixelColor(105, 400), QColor(0xF7, 0xF7, 0xF7));
    QCOMPARE(page.pixelColor(500, 155), QColor(Qt::white));
    QCOMPARE(page.pixelColor(500, 165), QColor(0xF7, 0xF7, 0xF7));
    QCOMPARE(page.pixelColor(905, 400), QColor(Qt::white));
  }

  // A legend entry shows its whole value, or it is left out and counted in a last "… und n weitere"
  // line; a label too long for its column ends in "…". On the screen and on the printed page.
  void legendShowsWholeValuesOrLeavesEntriesOut_data()
  {
    QTest::addColumn<int>("slices");
    QTest::addColumn<int>("labelLength");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("printDpi");  // 0: drawn as on the screen
    QTest::addColumn<int>("all");  // 1: every entry shown, 0: some left out, -1: as the fonts allow
    QTest::newRow("four kinds") << 4 << 0 << QSize(600, 400) << 0 << 1;
    QTest::newRow("four kinds, no room for 1.000.000.000.000,00") << 4 << 0 << QSize(150, 200) << 0 << 0;
    QTest::newRow("250 slices") << 250 << 0 << QSize(900, 600) << 0 << 0;
    QTest::newRow("250 slices, maximised") << 250 << 0 << QSize(1900, 1000) << 0 << -1;
    QTest::newRow("long names, narrow") << 12 << 75 << QSize(420, 700) << 0 << 1;
    QTest::newRow("250 slices, printed") << 250 << 0 << QSize(7016, 4961) << 600 << 0;
    QTest::newRow("four kinds, printed") << 4 << 0 << QSize(3508, 2480) << 300 << 1;
  }

  void legendShowsWholeValuesOrLeavesEntriesOut()
  {
    QFETCH(int, slices);
    QFETCH(int, labelLength);
    QFETCH(QSize, size);
    QFETCH(int, printDpi);
    QFETCH(int, all);
    TKSWChart chart;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    chart.SetLegendFont(font);
    TKSWChartSeries *pie = chart.AddSeries(TKSWChartSeries::ckPie);
    // The values cycle through large, negative, huge and small amounts, so every fourth entry
    // needs room for the widest value.
    const double extremes[] = {250000, -12345.67, 1e12, 0.9};
    QStringList labels, values;
    for (int i = 0; i < slices; ++i) {
      // Four slices use the named kinds. Other counts use numbered labels padded to three digits,
      // so "Ausgabe 001" sorts with its neighbours.
      QString label = slices == 4 ? QStringList{"Aktiva", "Passiva", "Einnahmen", "Ausgaben"}.at(i)
                                  : QStringLiteral("Ausgabe %1").arg(i + 1, 3, 10, QLatin1Char('0'));
      if (labelLength > 0)
        label = label.leftJustified(labelLength, QLatin1Char('x'));
      pie->Add(extremes[i % 4], label);
      labels << label;
      values << pie->FormatValue(extremes[i % 4]);
    }
    QVERIFY(values.contains(QStringLiteral("1.000.000.000.000,00")));
    QVERIFY(values.contains(QStringLiteral("-12.345,67")));

    // Print rows use their own dpi, so the chart is scaled onto the device as on paper. The other
    // rows render at 96 dpi directly.
    TTextDevice device(size, printDpi > 0 ? printDpi : 96);
    QPainter p(&device);
    if (printDpi > 0)
      chart.Print(&p, QRectF(QPointF(0, 0), size));
    else
      chart.Render(&p, QRectF(QPointF(0, 0), size));
    p.end();

    int shownLabels = 0, shownValues = 0, leftOut = 0;
    const QRegularExpression more(QStringLiteral("^\\x{2026} und (\\d+) weitere$"));
    QList<TDrawnText> texts = device.Texts();
    // The chart draws no other texts in this setup. Each text is therefore a whole value, a whole
    // label, a summary "… und n weitere", a lone ellipsis, or a shortened label.
    for (const TDrawnText &t : texts) {
      const QString where = QStringLiteral("\"%1\" at %2..%3, clip %4..%5")
                              .arg(t.Text).arg(t.Left).arg(t.Right).arg(t.Clip.left()).arg(t.Clip.right());
      // Drawn whole: inside its clip and inside the chart.
      QVERIFY2(t.Clip.isNull() || (t.Left >= t.Clip.left() - 0.5 && t.Right <= t.Clip.right() + 0.5), qPrintable(where));
      QVERIFY2(t.Left >= -0.5 && t.Right <= size.width() + 0.5, qPrintable(where));
      const QRegularExpressionMatch m = more.match(t.Text);
      if (values.contains(t.Text)) {
        ++shownValues;
      } else if (labels.contains(t.Text)) {
        ++shownLabels;
      } else if (m.hasMatch()) {
        leftOut += m.captured(1).toInt();
      } else if (t.Text == QString(QChar(0x2026))) {
        // A lone ellipsis means entries were left out with no room to say how many, so the total
        // check below is skipped.
        leftOut = -1;  // counted, but with no room for the number
      } else {
        // A shortened label says so, and is the start of a real one.
        QVERIFY2(t.Text.endsWith(QChar(0x2026)) && t.Text.size() > 1, qPrintable(where));
        const QString start = t.Text.chopped(1);
        QVERIFY2(std::any_of(labels.cbegin(), labels.cend(), [&](const QString &l) { return l.startsWith(start); }), qPrintable(where));
        ++shownLabels;
      }
    }
    // Each label shown comes with its value. Unless the number was dropped, shown and left-out
    // entries add up to all slices.
    QCOMPARE(shownLabels, shownValues);
    if (leftOut >= 0)
      QCOMPARE(shownLabels + leftOut, slices);
    // A row marked -1 depends on the installed fonts, so only rows with 0 or 1 check whether every
    // entry fits.
    if (all >= 0)
      QCOMPARE(shownLabels == slices, all == 1);
    QVERIFY(shownLabels > 0 || leftOut != 0);
    // Nothing drawn over anything else in the same row.
    std::sort(texts.begin(), texts.end(), [](const TDrawnText &a, const TDrawnText &b) {
      return qRound(a.Baseline) == qRound(b.Baseline) ? a.Left < b.Left : a.Baseline < b.Baseline;
    });
    for (int i = 1; i < texts.size(); ++i)
      if (qRound(texts.at(i).Baseline) == qRound(texts.at(i - 1).Baseline))
        QVERIFY2(texts.at(i - 1).Right <= texts.at(i).Left + 0.5,
                 qPrintable(texts.at(i - 1).Text + QStringLiteral(" | ") + texts.at(i).Text));
  }

  void copyPutsTheChartAsShownOnTheClipboard()
  {
    TKSWChart chart;
    chart.resize(320, 240);
    TKSWChartSeries *pie = chart.AddSeries(TKSWChartSeries::ckPie);
    pie->Add(1, QStringLiteral("Aktiva"), aktiva);
    // Clearing first keeps an image left on the clipboard by an earlier test from passing.
    QGuiApplication::clipboard()->clear();
    chart.CopyToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(320, 240));
    // The clipboard may return another pixel format, so it is converted before comparing with a
    // fresh render at the widget's size.
    QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32_Premultiplied), chart.ToImage(QSize(320, 240)));
  }
};

// A full GUI application is needed here for the clipboard and for grabbing the widget.
QTEST_MAIN(TestChart)
#include "test_chart.moc"
