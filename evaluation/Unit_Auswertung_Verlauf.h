#pragma once
// The yearly history of two booking kinds (evaluations 8 and 9): the year range of the data, the
// years shown, and one point per year and kind. No widgets.

#include "Unit_Buchungsart.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

class Database;

struct TJahrBereich {
  int Von = 0;
  int Bis = 0;
};

// "Zeitraum des Verlaufs" with the two year texts as typed.
struct TVerlaufOptionen {
  bool Aktiv = false;
  QString Von;
  QString Bis;
};

struct TVerlaufPunkt {
  double Wert = 0;
  QString Label;  // the year, "2023"
  bool Luecke = false;  // a long stretch of years without bookings is left out before this point
};

struct TVerlaufLinie {
  TKategorieArt Art = kaNone;
  QString Label;
  QColor Farbe;
  QList<TVerlaufPunkt> Punkte;
};

struct TVerlauf {
  QString Untertitel;  // "Aktiva - Passiva" or "Einnahmen - Ausgaben"
  TVerlaufLinie Linien[2];
};

// First and last booking year over all kinds; without bookings the five years before this one up to it.
TJahrBereich DatenJahre(Database &db, const QDate &heute);
// The years the chart shows: the typed years while the box is checked and both are numbers, else the data's.
TJahrBereich GezeigteJahre(const TJahrBereich &daten, const TVerlaufOptionen &o);
// The sum of one kind per year, as stored text; years without bookings are missing. Throws DatabaseError.
QMap<int, QString> JahresSummen(Database &db, TKategorieArt art);
// The years drawn within the shown range: every year with bookings, the first and last year of the
// range, and the years between them, except that a stretch of more than LueckeJahre years without
// bookings is left out (a stray year such as 0001 would otherwise give thousands of empty points).
struct TVerlaufJahr {
  int Jahr = 0;
  bool Luecke = false;  // years left out before this one
};
const int LueckeJahre = 10;
QList<TVerlaufJahr> GezeichneteJahre(const TJahrBereich &daten, const TJahrBereich &gezeigt, const QList<int> &buchungsJahre);
// Mode 8 accumulates from the first booking year on, mode 9 shows each year's own sum.
TVerlauf ErstelleVerlauf(Database &db, int mode, const TVerlaufOptionen &o, const QDate &heute);

// The correction run when a year field changes: false when nothing is to happen (a text is not a
// year); otherwise true, with bis moved to the year after von when von is not before it.
bool JahrKorrektur(const QString &von, QString &bis);
