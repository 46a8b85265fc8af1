#pragma once
// The data of a chart series: points (pie slices or line points) with value, label and colour,
// and how their values are written. The chart widget draws them.

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

struct TKSWChartPoint {
  double Value = 0;
  QString Label;
  QColor Color;  // invalid: the chart's palette decides
  bool BreakBefore = false;  // line points: the x axis skips a stretch before this point
};

class TKSWChartSeries : public QObject {
  Q_OBJECT
public:
  enum TKind { ckPie, ckLine };
  TKSWChartSeries(TKind kind, QObject *parent = nullptr) : QObject(parent), FKind(kind) {}

  TKind Kind() const { return FKind; }
  void Clear();
  void Add(double value, const QString &label, const QColor &color = QColor(), bool breakBefore = false);
  int Count() const { return FPoints.size(); }
  const TKSWChartPoint &Point(int i) const { return FPoints.at(i); }
  const QList<TKSWChartPoint> &Points() const { return FPoints; }

  // An inactive series is neither drawn nor listed in the legend.
  bool Active() const { return FActive; }
  void SetActive(bool on);
  // Value marks beside the slices or points.
  bool MarksVisible() const { return FMarksVisible; }
  void SetMarksVisible(bool on);
  // A number pattern such as "#,##0.00", text around it kept ("#,##0.00 €").
  QString ValueFormat() const { return FValueFormat; }
  void SetValueFormat(const QString &pattern);
  QString FormatValue(double value) const;
  // Legend text of a line series.
  QString Title() const { return FTitle; }
  void SetTitle(const QString &title);
  QColor Color() const { return FColor; }
  void SetColor(const QColor &color);
  // The pie's frame along the edge of its top face: width in pixels (0: none), raised look or plain.
  void SetFrame(bool embossed, int width);
  bool FrameEmbossed() const { return FFrameEmbossed; }
  int FrameWidth() const { return FFrameWidth; }

signals:
  void Changed();

private:
  TKind FKind;
  QList<TKSWChartPoint> FPoints;
  bool FActive = true;
  bool FMarksVisible = false;
  QString FValueFormat = QStringLiteral("#,##0.00");
  QString FTitle;
  QColor FColor;
  bool FFrameEmbossed = false;
  int FFrameWidth = 0;
};
