#include "KSW_PageFonts.h"

#include <QHash>
#include <memory>

QString PageFontKey(const TCanvasFont &font)
{
  return QStringLiteral("%1|%2|%3%4").arg(font.Name).arg(font.Size).arg(font.Bold ? 'b' : '-').arg(font.Italic ? 'i' : '-');
}

QFont PageFont(const TCanvasFont &font)
{
  QFont f(font.Name);
  // Large pixel sizes in page units keep the rounding far below a printer dot.
  f.setPixelSize(std::max(1, qRound(PointsToPageUnits(font.Size))));
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  // Unhinted glyphs advance linearly, so widths do not depend on the device's resolution.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality));
  return f;
}

const QFontMetricsF &PageFontMetrics(const TCanvasFont &font)
{
  static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
  const QString key = PageFontKey(font);
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.insert(key, std::make_shared<QFontMetricsF>(PageFont(font)));
  return *it.value();
}
