#pragma once
// Deleting a category with its subcategories and everything that hangs on them.

#include <QString>
#include <QStringList>

class Database;

// Identifiers of the categories whose parent is aKategorieID.
QStringList LadeUnterkategorien(Database &db, const QString &aKategorieID);

// Deletes pictures, documents, (with aMitBuchungen) bookings and the rows of the category and of
// its subcategories, all in one transaction. A failing statement throws DatabaseError and rolls
// everything back, so the asset book stays as it was.
void LoescheKategorie(Database &db, const QString &aKategorieID, bool aMitBuchungen);
