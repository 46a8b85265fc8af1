#pragma once
// The booking-text lists: one row of tab_listen per booking kind, the whole list in one text.

#include "Unit_Buchungsart.h"

#include <QString>
#include <QStringList>

class Database;

// The stored form: every entry followed by CR LF, the last one included.
QString ListeZuText(const QStringList &liste);
// Splits at CR LF, CR or LF; a break at the very end yields no extra entry.
QStringList TextZuListe(const QString &text);

// Fills aListe with the stored list of the kind (empty when the kind has none); true after the query.
bool LadeListe(Database &aSQLConnection, TKategorieArt aArt, QStringList &aListe);
// Stores aListe as the kind's list; true when stored. A database error, also while drawing a new
// identifier, throws DatabaseError with a German sentence of what failed.
bool SpeichereListe(Database &aSQLConnection, TKategorieArt aArt, const QStringList &aListe);
