#pragma once
// The kind tabs of the category tree and the kinds they stand for.

#include "Unit_Kategorie_Liste.h"

// Kind code of a kind tab (0..3 give 1..4); 0 for any other index.
int KategorieArtCodeOfTab(int tabIndex);
// The kind a tab stands for: 0 kaAktiva ... 3 kaAusgaben, any other index kaNone.
TKategorieArt KategorieArtOfTab(int tabIndex);
// The tab that shows a kind; kaNone shows the first tab.
int TabOfKategorieArt(TKategorieArt art);
