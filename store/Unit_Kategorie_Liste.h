#pragma once
// The two-level category list of one kind, as every view shows it: main categories by name, each
// with its subcategories by name. One routine, so odd rows land the same way in every view.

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

// All categories of a kind, ordered by name in the database's plain byte order.
QList<TKategorieZeile> LadeKategorieZeilen(Database &db, TKategorieArt art);

// Every row whose parent is blank (IsBlank: empty, NULL, blanks or control characters) is a main
// category, in row order. Every other row goes under the first main category whose identifier
// equals its parent exactly; a row whose parent is missing, of another kind, a subcategory or the
// row itself is left out. Names are taken as stored, blank ones too.
QList<TKategorieKnoten> BaueKategorieBaum(const QList<TKategorieZeile> &zeilen);

// Both in one: the tree of a kind.
QList<TKategorieKnoten> LadeKategorieBaum(Database &db, TKategorieArt art);
