#pragma once
// The kind of a category, a booking or a booking-text list, and every number that stands for it:
// the stored code, the item index of a kind choice or tab, and the booking view's kind filter.
// A scoped enum, so that a kind is never taken for one of those numbers by accident.

#include <QColor>
#include <QString>

enum class TKategorieArt : int { Aktiva = 0, Passiva = 1, Einnahmen = 2, Ausgaben = 3, None = 4 };

inline constexpr TKategorieArt kaAktiva = TKategorieArt::Aktiva;
inline constexpr TKategorieArt kaPassiva = TKategorieArt::Passiva;
inline constexpr TKategorieArt kaEinnahmen = TKategorieArt::Einnahmen;
inline constexpr TKategorieArt kaAusgaben = TKategorieArt::Ausgaben;
inline constexpr TKategorieArt kaNone = TKategorieArt::None;

// The four real kinds in their order.
inline constexpr TKategorieArt KategorieArten[] = {kaAktiva, kaPassiva, kaEinnahmen, kaAusgaben};

// Stored code (Art, Buchungsart): ordinal + 1, kaNone 0; a code outside 1 to 4 reads as kaNone.
constexpr int KategorieArtToCode(TKategorieArt art)
{
  return art == kaNone ? 0 : int(art) + 1;
}
constexpr TKategorieArt CodeToKategorieArt(int code)
{
  return code >= 1 && code <= 4 ? TKategorieArt(code - 1) : kaNone;
}

// Item index of a kind choice (the editor's and the report's kind list, the categories tabs): the
// ordinal; kaNone has no item (-1), an index outside 0 to 3 is kaNone.
constexpr int KategorieArtToIndex(TKategorieArt art)
{
  return art == kaNone ? -1 : int(art);
}
constexpr TKategorieArt IndexToKategorieArt(int index)
{
  return index >= 0 && index <= 3 ? TKategorieArt(index) : kaNone;
}
// The categories tab that shows a kind; kaNone shows the first tab.
constexpr int KategorieArtToTab(TKategorieArt art)
{
  return art == kaNone ? 0 : int(art);
}

// Item indexes of the booking view's kind filter: all kinds, one kind each (index = stored code),
// then the two pairs.
enum TBuchungsartFilter {
  bfAlle = 0, bfAktiva = 1, bfPassiva = 2, bfEinnahmen = 3, bfAusgaben = 4, bfAktivaPassiva = 5,
  bfEinnahmenAusgaben = 6
};
// The single kind of a filter index 1 to 4; kaNone for the others.
constexpr TKategorieArt FilterKategorieArt(int filterIndex)
{
  return filterIndex >= bfAktiva && filterIndex <= bfAusgaben ? CodeToKategorieArt(filterIndex) : kaNone;
}
// Whether a kind filter index includes a kind; kaNone is never included.
constexpr bool ArtImFilter(TKategorieArt art, int filterIndex)
{
  if (art == kaNone)
    return false;
  switch (filterIndex) {
  case bfAlle: return true;
  case bfAktivaPassiva: return art == kaAktiva || art == kaPassiva;
  case bfEinnahmenAusgaben: return art == kaEinnahmen || art == kaAusgaben;
  default: return FilterKategorieArt(filterIndex) == art;
  }
}

QString KategorieArtName(TKategorieArt art);  // "Aktiva", "Passiva", "Einnahmen", "Ausgaben"; kaNone empty
QString BuchungsArtName(TKategorieArt art);   // "Aktiva", "Passiva", "Einnahme", "Ausgabe"; kaNone empty

// Light and strong colours of a stored kind code (cells, chart slices); invalid outside 1 to 4.
QColor ArtFarbeHell(int code);
QColor ArtFarbeStark(int code);
