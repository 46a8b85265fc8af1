#pragma once
// Drawing pieces shared by the owner-drawn menus and the tool bar.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QStringList>

class QPainter;

// The library's font fallback chain: "Segoe UI", "Tahoma", then "Liberation Sans" (the metric twin
// of Arial) and "DejaVu Sans" where neither is installed.
const QStringList &KSWFallbackFamilies();
// The font with the fallback chain after its own families, so a face that is missing is replaced
// by the same one in every menu.
QFont KSWWithFallbacks(const QFont &font);
// "Segoe UI" 13 px with the fallback chain.
QFont KSWMenuDefaultFont();
// The menus' "system font": the platform's menu font on Windows; elsewhere the program's own menu
// font, since a desktop's menu font there is not the face the menu layouts are measured in.
QFont KSWSystemMenuFont();

// Vertical gradient over rect, c1 at the top row, c2 at the bottom row.
void KSWFillVGradient(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2);
// Upper half c1 -> c2, lower half c3 -> c4.
void KSWFillHalfGradients(QPainter &p, const QRect &rect, const QColor &c1, const QColor &c2, const QColor &c3,
                          const QColor &c4);

// The small rounded corners of the menus and buttons: rect without its four corner pixels.
QRegion KSWRoundRegion(const QRect &rect);
// A one-pixel frame along rect's edges with the corner pixels left out.
void KSWDrawRoundFrame(QPainter &p, const QRect &rect, const QColor &color);

// Lighter (units > 0) or darker colour; units on the 0..240 luma scale.
QColor KSWAdjustLuma(const QColor &color, int units);

// Grey copy: every pixel becomes luma = (77 R + 151 G + 28 B) / 256; alpha is kept.
QImage KSWGreyImage(const QImage &image);
// Images without alpha channel take their top-left pixel's colour as transparent.
QImage KSWTransparentByTopLeft(const QImage &image);
