#pragma once
// Canvas fonts as Qt fonts in page units (hundredths of a millimetre), and their metrics. Preview,
// printer and PDF draw with the same font in the same units, so a text measured here has that
// width on every device.

#include "KSW_PageCanvas.h"

#include <QFont>
#include <QFontMetricsF>

QFont PageFont(const TCanvasFont &font);
// Metrics of PageFont(font), kept for the run.
const QFontMetricsF &PageFontMetrics(const TCanvasFont &font);
QString PageFontKey(const TCanvasFont &font);
