#pragma once
// What the details panel shows of a category: display name, current total and description.

#include <QString>

class Database;

// "Immobilien:Garage" for a subcategory, the name alone for a main category (empty parent name).
QString KategorieAnzeigeName(const QString &hauptName, const QString &name);

// Sum of all bookings of the category and of its subcategories, whatever their date,
// as "#,##0.00" with decimal comma; "0,00" for an empty identifier or no bookings.
QString GetGesamtwert(Database &db, const QString &aKategorieID);

// The stored description; empty when the row does not exist.
QString LadeKategorieBeschreibung(Database &db, const QString &aKategorieID);
