/*
 * Builds the menu fonts by appending a fixed fallback chain and offers the drawing pieces the menu
 * style uses: vertical gradients, corner-less regions and frames, lightness shifts, and grey or
 * colour-keyed copies of images.
 */
#include "KSWMenuPaint.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

const QStringList &KSWFallbackFamilies()
{
  static const QStringList families = {QStringLiteral("Segoe UI"), QStringLiteral("Tahoma"),
                                       QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  return families;
}

// A font given only by family can report no families, so its family goes first; fallbacks already
// present (case-insensitively) are not repeated, so a one-family font ends up with five entries at
// most.
QFont KSWWithFallbacks(const QFont &font)
{
  QStringList families = font.families();
  if (families.isEmpty())
    families << font.family();
  for (const QString &f : KSWFallbackFamilies())
    if (!families.contains(f, Qt::CaseInsensitive))
      families << f;
  QFont result = font;
  result.setFamilies(families);
  return result;
}

QFont KSWMenuDefaultFont()
{
  QFont font;
  font.setFamilies(KSWFallbackFamilies());
  font.setPixelSize(13);
  return font;
}

QFont KSWSystemMenuFont()
{
#ifdef Q_OS_WIN
  return KSWWithFallbacks(QApplication::font("QMenu"));
#else
  return KSWMenuDefaultFont();
#endif
}

void KSWFillVGradient(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2)
{
  if (rect.isEmpty())
    return;
  // Equal colours or a single row need no gradient, so a plain fill gives the same pixels.
  if (c1 == c2 || rect.height() == 1) {
    p.fillRect(rect, c1);
    return;
  }
  // Pixel centres of the first and last row carry the two colours exactly.
  QLinearGradient gradient(0, rect.top() + 0.5, 0, rect.bottom() + 0.5);
  gradient.setColorAt(0, c1);
  gradient.setColorAt(1, c2);
  p.fillRect(rect, gradient);
}

void KSWFillHalfGradients(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2, const QColor &c3,
                          const QColor &c4)
{
  // An odd extra row goes to the lower half: with top 0 and height 21, middle is 10, so the upper
  // half covers 10 rows and the lower half 11.
  const int middle = rect.top() + rect.height() / 2;
  KSWFillVGradient(p, QRect(rect.left(), rect.top(), rect.width(), middle - rect.top()), c1, c2);
  KSWFillVGradient(p, QRect(rect.left(), middle, rect.width(), rect.bottom() + 1 - middle), c3, c4);
}

QRegion KSWRoundRegion(const QRect &rect)
{
  QRegion region(rect);
  // Below 3 pixels wide or high the corners are kept, since removing them would leave too little
  // of the rectangle.
  if (rect.width() < 3 || rect.height() < 3)
    return region;
  region -= QRect(rect.left(), rect.top(), 1, 1);
  region -= QRect(rect.right(), rect.top(), 1, 1);
  region -= QRect(rect.left(), rect.bottom(), 1, 1);
  region -= QRect(rect.right(), rect.bottom(), 1, 1);
  return region;
}

void KSWDrawRoundFrame(QPainter &p, const QRect &rect, const QColor &color)
{
  // Too small for cut corners, the frame becomes a solid fill.
  if (rect.width() < 3 || rect.height() < 3) {
    p.fillRect(rect, color);
    return;
  }
  p.fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, 1), color);
  p.fillRect(QRect(rect.left() + 1, rect.bottom(), rect.width() - 2, 1), color);
  p.fillRect(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2), color);
  p.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2), color);
}

QColor KSWAdjustLuma(const QColor &color, int units)
{
  int h, s, l, a;
  color.getHsl(&h, &s, &l, &a);
  // Scales the 0..240 units to Qt's 0..255 lightness and truncates toward zero: 20 units add 21,
  // -20 subtract 21; the result is clamped to 0..255.
  l = qBound(0, l + units * 255 / 240, 255);
  return QColor::fromHsl(h, s, l, a).toRgb();
}

QImage KSWGreyImage(const QImage &image)
{
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const QRgb c = line[x];
      // The weights add up to 256, so white stays at 255 and black at 0.
      const int luma = (77 * qRed(c) + 151 * qGreen(c) + 28 * qBlue(c)) / 256;
      line[x] = qRgba(luma, luma, luma, qAlpha(c));
    }
  }
  return result;
}

QImage KSWTransparentByTopLeft(const QImage &image)
{
  // Null images and images that already carry alpha come back unchanged.
  if (image.isNull() || image.hasAlphaChannel())
    return image;
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  // After conversion the key is opaque, so only exactly matching opaque pixels are cleared,
  // wherever they lie in the image.
  const QRgb key = result.pixel(0, 0);
  for (int y = 0; y < result.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if (line[x] == key)
        line[x] = qRgba(0, 0, 0, 0);
  }
  return result;
}
