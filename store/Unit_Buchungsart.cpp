/*
 * Turns a kind into its display text and its colours. The two name functions differ only for the
 * flow kinds, plural "Einnahmen" against singular "Einnahme". Colours are looked up by stored code
 * through one table kept in ordinal order.
 */
#include "Unit_Buchungsart.h"

QString KategorieArtName(TKategorieArt art)
{
  switch (art) {
  case kaAktiva: return QStringLiteral("Aktiva");
  case kaPassiva: return QStringLiteral("Passiva");
  case kaEinnahmen: return QStringLiteral("Einnahmen");
  case kaAusgaben: return QStringLiteral("Ausgaben");
  case kaNone: break;
  }
  return QString();
}

QString BuchungsArtName(TKategorieArt art)
{
  switch (art) {
  case kaAktiva: return QStringLiteral("Aktiva");
  case kaPassiva: return QStringLiteral("Passiva");
  case kaEinnahmen: return QStringLiteral("Einnahme");
  case kaAusgaben: return QStringLiteral("Ausgabe");
  case kaNone: break;
  }
  return QString();
}

namespace {
struct TArtFarben {
  QColor Hell;
  QColor Stark;
};

// The colours of the four kinds in their order; nothing for kaNone.
const TArtFarben *Farben(int code)
{
  // One row per kind in ordinal order (Aktiva, Passiva, Einnahmen, Ausgaben); each row pairs the
  // light shade with the strong shade.
  static const TArtFarben farben[] = {
    {QColor(0xCE, 0xEE, 0xCC), QColor(0x7C, 0xD6, 0x78)},
    {QColor(0xFF, 0xD5, 0xD5), QColor(0xFF, 0x9B, 0x9B)},
    {QColor(0xD2, 0xE9, 0xFF), QColor(0x7D, 0xBE, 0xFF)},
    {QColor(0xFF, 0xEA, 0xC4), QColor(0xFF, 0xC9, 0x64)},
  };
  const TKategorieArt art = CodeToKategorieArt(code);
  // The code is first mapped to its kind, so code 1 picks row 0, and codes 0 or 5 give nullptr.
  return art == kaNone ? nullptr : &farben[KategorieArtToIndex(art)];
}
}  // namespace

QColor ArtFarbeHell(int code)
{
  const TArtFarben *f = Farben(code);
  // A code without a kind gets an invalid QColor, which callers can test with isValid.
  return f ? f->Hell : QColor();
}

QColor ArtFarbeStark(int code)
{
  const TArtFarben *f = Farben(code);
  return f ? f->Stark : QColor();
}
