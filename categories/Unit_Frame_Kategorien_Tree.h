#pragma once
// The rows of the category tree of one kind and the two passes that arrange them in two levels.

#include "Unit_Var.h"

#include <QList>

class Database;

struct TKategorieZeile {
  QString KategorieID;
  QString UnterkatID;  // as stored, untrimmed
  QString Bezeichnung;
};

struct TKategorieKnoten {
  TKategorieData Daten;
  QList<TKategorieData> Unterkategorien;
};

// Kind code of a kind tab (0..3 give 1..4); 0 for any other index.
int KategorieArtCodeOfTab(int tabIndex);
// The kind a tab stands for: 0 kaAktiva ... 3 kaAusgaben, any other index kaNone.
TKategorieArt KategorieArtOfTab(int tabIndex);
// The tab that shows a kind; kaNone shows the first tab.
int TabOfKategorieArt(TKategorieArt art);

// All categories of a kind, ordered by name in the database's plain byte order.
QList<TKategorieZeile> LadeKategorieZeilen(Database &db, int artCode);

// First pass: every row with an empty (or blanks-only) parent becomes a main category, in row order.
// Second pass: every other row goes under the first main category whose identifier equals its
// parent exactly; a row whose parent is not among them is left out.
QList<TKategorieKnoten> BaueKategorieBaum(const QList<TKategorieZeile> &zeilen);
