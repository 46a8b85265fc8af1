#pragma once
// The asset report's content apart from any drawing: the rows of one kind and period, their total
// and the header texts.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

class Database;

struct TBerichtZeile {
  QString Bezeichnung;  // "Konten:Girokonto" for a subcategory
  QString Betrag;       // "#,##0.00"
};

struct TBerichtDaten {
  QString Titel;         // "Vermögensbericht"
  QString Buch;          // "Vermögensbuch: Mein_Vermögen.kxb"
  QString ZeitraumZeile; // "Alle Buchungen" or "Zeitraum 01.01.2024 bis 31.12.2024"
  QString Buchungsart;   // "Buchungsart: Aktiva"
  QString Caption;       // "Aktiva | Aktuelles Jahr", for the view's caption bar
  QList<TBerichtZeile> Zeilen;
  QString Gesamtsumme;   // empty when an amount was no number
};

struct TBerichtAuswahl {
  int Buchungsart = 0;  // 0 Aktiva .. 3 Ausgaben
  int Zeitraum = 3;     // 0 .. 5
  QString Von;
  QString Bis;
};

struct TBerichtAnweisung {
  QString Text;
  QVariantList Params;
};

// One row per category of the kind with bookings in the period: main categories first, then by
// main category name and own name.
TBerichtAnweisung BerichtAnweisung(const TBerichtAuswahl &a, const QDate &heute);
QString BerichtZeitraumZeile(const TBerichtAuswahl &a, const QDate &heute);
// The texts above the rows and the caption; asks the book nothing.
TBerichtDaten BerichtKopf(const QString &buchPfad, const TBerichtAuswahl &a, const QDate &heute);
// Reads the rows and their total into d. Throws DatabaseError when the query fails.
void LeseBerichtZeilen(Database &db, const TBerichtAuswahl &a, const QDate &heute, TBerichtDaten &d);
// Header and rows at once. Throws DatabaseError when the query fails.
TBerichtDaten ErstelleBerichtDaten(Database &db, const QString &buchPfad, const TBerichtAuswahl &a,
                                   const QDate &heute);
