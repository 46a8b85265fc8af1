#pragma once
// The sums of one booking kind per category, as the asset report and the category pies show them:
// one row per category with bookings, main categories first, then by main category and own name.

#include "Unit_Buchungsart.h"
#include "Unit_Func_Zeitraum.h"

#include <QList>
#include <QString>

class Database;

struct TKategorieSumme {
  QString Label;   // "Konten:Girokonto" for a subcategory, the own name for a main category
  QString Betrag;  // the sum as stored text with decimal comma, "0,00" when SUM gave nothing
};

struct TKategorieSummen {
  QList<TKategorieSumme> Zeilen;
  QString Gesamt = QStringLiteral("0,00");  // the sum of the rows, empty when an amount was no number
};

// Grouped by the category itself, so two subcategories of the same name and sum stay two rows.
TSqlBedingung KategorieSummenAnweisung(TKategorieArt art, const TSqlBedingung &zeitraum);
// Throws DatabaseError when the query fails.
TKategorieSummen KategorieSummen(Database &db, TKategorieArt art, const TSqlBedingung &zeitraum);
