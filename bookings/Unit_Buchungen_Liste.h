#pragma once
// Logic of the booking list: the filters, the loading statement, the category lists per kind, the
// column titles per kind filter and the cell texts. No widgets.

#include "Unit_Var.h"
#include "Unit_Func_Zeitraum.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

class Database;

// The filter choices of the view options (the fields of BuchungenEinstellungen).
struct TBuchungsFilter {
  int Ansicht = 0;      // period index
  QString Von;
  QString Bis;
  int Buchungsart = 0;  // kind filter index 0 to 6
  QString Suche;
  int SuchFeld = 0;     // 0 Buchungstext, 1 Beleg
};

TBuchungsFilter FilterAusEinstellungen(const TBuchungenEinstellungen &e);
void FilterInEinstellungen(const TBuchungsFilter &f, TBuchungenEinstellungen &e);

struct TSqlAnweisung {
  QString Text;
  QVariantList Params;
};

const QStringList &BuchungsartFilterNamen();  // "Alle Buchungsarten" ... "Einnahmen-Ausgaben"
const QStringList &SuchFeldNamen();           // "Buchungstext", "Rechn-Nr."

// The list statement; every value is bound, the search text between "%" so that its own "%" and
// "_" keep their meaning as wildcards.
TSqlAnweisung BuchungenAnweisung(const TBuchungsFilter &f, const QDate &heute);
// The search line for a condition position ("WHERE" or "AND"); empty without a search text.
TSqlBedingung SuchBedingung(const QString &prefix, const TBuchungsFilter &f);

// Grid columns.
enum TBuchungsSpalte { spNr = 0, spDatum, spText, spKategorie, spBeleg, spSoll, spHaben, spAnzahl };
const QStringList &SpaltenTitel();          // the titles of row 0, "|" splitting two lines
const QList<int> &SpaltenStandardBreiten(); // default widths of columns 1 to 6 (index 0 unused)
// Titles and visibility of the amount columns spSoll and spHaben for a kind filter index.
struct TBetragSpalten {
  QString Titel5;
  bool Sichtbar5 = true;
  QString Titel6;
  bool Sichtbar6 = true;
};
TBetragSpalten BetragSpalten(int filterIndex);

// Column of the amount of a kind: spSoll for Aktiva and Einnahmen, spHaben for Passiva and
// Ausgaben, -1 for kaNone.
int BetragSpalte(TKategorieArt art);
// A stored amount shown as "#,##0.00"; "0,00" when it does not read as a number.
QString BetragAnzeige(const QString &stored);

// One entry of a category list: display text and its data object.
struct TKategorieEintrag {
  QString Text;
  TKategorieData Data;
};

// The ordered category list of one kind: main categories by name, each followed by its
// subcategories ("Konten:Girokonto").
class TKategorieListe {
public:
  void Lade(Database &db, TKategorieArt art);
  void Clear();
  int Count() const { return FEintraege.size(); }
  const TKategorieEintrag &At(int i) const { return FEintraege.at(i); }
  const QList<TKategorieEintrag> &Eintraege() const { return FEintraege; }
  QStringList Texte() const;
  // Position of the first entry with this category ID, -1 when there is none.
  int IndexOf(const QString &kategorieID) const;
  QString KategorieText(const QString &kategorieID) const;

private:
  QList<TKategorieEintrag> FEintraege;
  QHash<QString, int> FIndex;  // first position of each ID
};

// The four lists, one per kind.
struct TKategorieListen {
  TKategorieListe FAktivaListe;
  TKategorieListe FPassivaListe;
  TKategorieListe FEinnahmeListe;
  TKategorieListe FAusgabeListe;
  void LadeAlle(Database &db);
  // nullptr for kaNone.
  const TKategorieListe *Liste(TKategorieArt art) const;
  TKategorieListe *Liste(TKategorieArt art);
};
