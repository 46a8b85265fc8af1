#include "KSW_Chart.h"

#include <QImage>
#include <QtTest>

namespace {
bool HasColour(const QImage &image, const QColor &c)
{
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (qAbs(p.red() - c.red()) < 6 && qAbs(p.green() - c.green()) < 6 && qAbs(p.blue() - c.blue()) < 6)
        return true;
    }
  return false;
}
}  // namespace

class TestChart : public QObject {
  Q_OBJECT

private slots:
  void legendListsActiveSeriesWithFormattedValues()
  {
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

  void rendersTitleSlicesAndLegend()
  {
    TKSWChart chart;
    chart.SetBackgroundColor(Qt::white);
    chart.SetTitleText(QStringLiteral("Auswertung\r\nVermögensdarstellung"));
    QCOMPARE(chart.Title().Lines, (QStringList{"Auswertung", "Vermögensdarstellung"}));
    TKSWChartSeries *pie = chart.AddSeries(TKSWChartSeries::ckPie);
    pie->Add(3, QStringLiteral("Aktiva"), QColor(0x7C, 0xD6, 0x78));
    pie->Add(1, QStringLiteral("Passiva"), QColor(0xFF, 0x9B, 0x9B));
    const QImage image = chart.ToImage(QSize(260, 220));
    QVERIFY(HasColour(image, QColor(0x7C, 0xD6, 0x78)));
    QVERIFY(HasColour(image, QColor(0xFF, 0x9B, 0x9B)));
    pie->Clear();
    const QImage empty = chart.ToImage(QSize(260, 220));
    QVERIFY(!HasColour(empty, QColor(0x7C, 0xD6, 0x78)));
  }
};

QTEST_MAIN(TestChart)
#include "test_chart.moc"
