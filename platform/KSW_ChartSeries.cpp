/*
 * Keeps a series' points and display settings and emits Changed after each edit so the chart can
 * redraw. Clear, SetActive and SetMarksVisible emit only when something actually changes; the
 * other setters always emit.
 */
#include "KSW_ChartSeries.h"

#include "Unit_Func_Format.h"

#include <algorithm>

void TKSWChartSeries::Clear()
{
  if (FPoints.isEmpty())
    return;
  FPoints.clear();
  emit Changed();
}

void TKSWChartSeries::Add(double value, const QString &label, const QColor &color, bool breakBefore)
{
  // Points keep the order they were added in, and equal values or labels stay separate points.
  FPoints.append({value, label, color, breakBefore});
  emit Changed();
}

void TKSWChartSeries::SetActive(bool on)
{
  if (FActive == on)
    return;
  FActive = on;
  emit Changed();
}

void TKSWChartSeries::SetMarksVisible(bool on)
{
  if (FMarksVisible == on)
    return;
  FMarksVisible = on;
  emit Changed();
}

void TKSWChartSeries::SetValueFormat(const QString &pattern)
{
  FValueFormat = pattern;
  emit Changed();
}

QString TKSWChartSeries::FormatValue(double value) const
{
  return FormatFloatPattern(value, FValueFormat);
}

void TKSWChartSeries::SetTitle(const QString &title)
{
  FTitle = title;
  emit Changed();
}

void TKSWChartSeries::SetColor(const QColor &color)
{
  FColor = color;
  emit Changed();
}

void TKSWChartSeries::SetFrame(bool embossed, int width)
{
  FFrameEmbossed = embossed;
  // A negative width is stored as 0, which means no frame.
  FFrameWidth = std::max(0, width);
  emit Changed();
}
