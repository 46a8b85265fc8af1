#pragma once
// Draws the asset report onto any page canvas (preview, printer, PDF or a test's recording canvas).

#include <functional>

class TPageCanvas;
struct TBerichtDaten;

namespace BerichtLayout {
constexpr int Rand = 2000;           // left, right, top and bottom margin, 1/100 mm
constexpr int Zeile2 = 1000;         // second header line below the top
constexpr int Zeile3 = 1700;         // third header line below the top
constexpr int KoerperStart = 3300;   // body start on the first page below the top
}  // namespace BerichtLayout

// Header on the first page, then the rows and the total block with their page breaks.
void ZeichneBericht(TPageCanvas &canvas, const TBerichtDaten &daten);
// One whole build: begins the document, reads the data, draws it and ends the document, also when
// reading or drawing fails (the error then goes on to the caller).
void BaueBericht(TPageCanvas &canvas, const std::function<TBerichtDaten()> &lesen);
