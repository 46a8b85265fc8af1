/*
 * Maps tabs 0 to 3 to kind codes 1 to 4, and a kind back to its tab.
 */
#include "Unit_Kategorien_Tabs.h"

int KategorieArtCodeOfTab(int tabIndex)
{
  return tabIndex >= 0 && tabIndex <= 3 ? tabIndex + 1 : 0;
}

TKategorieArt KategorieArtOfTab(int tabIndex)
{
  return CodeToKategorieArt(KategorieArtCodeOfTab(tabIndex));
}

int TabOfKategorieArt(TKategorieArt art)
{
  return art == kaNone ? 0 : int(art);
}
