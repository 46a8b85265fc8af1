#pragma once
// The category editor's logic: title, description counter, reading and writing the row.

#include "Unit_Var.h"

class Database;

// "Neue Kategorie | Aktiva" and so on.
QString KategorieDialogTitel(TKategorieMode aMode, TKategorieArt aArt);

constexpr int KategorieBeschreibungMax = 255;
// Characters of a description as the limit counts them: a line break counts as two (CR LF).
int BeschreibungLaenge(const QString &text);
// "Noch {255 - n} Zeichen..." or "Keine Eingabe mehr möglich!" at the limit (and above it, for a
// longer stored text).
QString BeschreibungZaehlerText(int n);
// Red from 15 characters left on.
bool BeschreibungZaehlerRot(int n);

// Name and description of a row; false (both left as they were) when there is none.
bool LadeKategorie(Database &db, const QString &aKategorieID, QString &aBezeichnung, QString &aBeschreibung);

enum class TKategorieSpeichern { Gespeichert, KeineID };
// Updates the row aKategorieID (name and description only), or inserts a new one and puts the
// drawn identifier into aKategorieID. A failed insert throws DatabaseError and leaves aKategorieID
// empty, so another attempt inserts again.
TKategorieSpeichern SpeichereKategorie(Database &db, QString &aKategorieID, const QString &aUnterkatID,
                                       TKategorieArt aArt, const QString &aBezeichnung,
                                       const QString &aBeschreibung);
