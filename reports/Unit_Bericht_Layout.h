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
constexpr int BetragAbstand = 500;   // least gap between a category name and the amounts
}  // namespace BerichtLayout

// Header on the first page, the "Buchungsart:" line with its rule; returns where the rows begin.
int ZeichneBerichtKopf(TPageCanvas &canvas, const TBerichtDaten &daten);
// The rows from y on and the total block with their page breaks.
void ZeichneBerichtZeilen(TPageCanvas &canvas, const TBerichtDaten &daten, int y);
// One whole build: begins the document, draws the header of kopf, reads the rows into a copy of it,
// draws them and ends the document, also when reading or drawing fails (the error then goes on to
// the caller, with the header on the page).
void BaueBericht(TPageCanvas &canvas, const TBerichtDaten &kopf, const std::function<void(TBerichtDaten &)> &lesen);
