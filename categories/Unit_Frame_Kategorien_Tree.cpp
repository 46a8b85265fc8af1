/*
 * Kind tabs 0..3 map to kind codes 1..4; any other tab index maps to code 0, which is kaNone.
 */
#include "Unit_Frame_Kategorien_Tree.h"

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
