#pragma once
// Layout of the booking list printout: title and totals on the first page, then the list's visible
// columns in proportion to their screen widths, the title row repeated on every page and the page
// number under a footer line. Draws on any page canvas; no widgets.

#include "KSW_PageCanvas.h"

#include <QList>
#include <QString>
#include <QStringList>

// The grid as the printout reads it: row 0 is the title row, then the bookings, and the last row
// is the empty entry row.
class TDruckQuelle {
public:
  virtual ~TDruckQuelle() = default;
  virtual int RowCount() const = 0;
  virtual int ColCount() const = 0;
  virtual QString Cell(int col, int row) const = 0;
  // Width in screen pixels; negative for a hidden column.
  virtual int ColWidth(int col) const = 0;
  // Kind code 1 to 4 of the row's booking, 0 for none.
  virtual int RowArt(int row) const = 0;
};

// A grid held as plain texts.
class TDruckTabelle : public TDruckQuelle {
public:
  QList<QStringList> Rows;  // Rows[row][col]
  QList<int> Widths;
  QList<int> Arten;         // per row; missing entries count as 0
  int RowCount() const override { return Rows.size(); }
  int ColCount() const override { return Widths.size(); }
  QString Cell(int col, int row) const override { return Rows.value(row).value(col); }
  int ColWidth(int col) const override { return Widths.value(col, -1); }
  int RowArt(int row) const override { return Arten.value(row, 0); }
};

// Layout constants in hundredths of a millimetre.
namespace BuchungenDruck {
constexpr int Rand = 1000;            // left margin; right margin at paper width − 1000
constexpr int TabelleSeite1 = 5000;   // table top, first page
constexpr int TabelleFolge = 1000;    // table top, later pages
constexpr int Unterrand = 2000;       // rows end above paper height − 2000
constexpr int Fusszeile = 1000;       // footer line and page number at paper height − 1000
constexpr int TitelZeile = 500;
constexpr int SummenZeile = 2200;
constexpr int Pixel = 25;             // one screen pixel
constexpr int Innenrand = 125;        // inner margin of a cell
}  // namespace BuchungenDruck

// The text of a total as printed: "#,##0.00", a blank and the currency unit; a text that is no
// number becomes an empty text before the blank.
QString DruckSummenText(const QString &summe, const QString &waehrung);

class TBuchungenDruck {
public:
  // summen: the totals of Aktiva, Passiva, Einnahmen and Ausgaben as the totals panel holds them;
  // waehrung: the currency unit printed after each.
  TBuchungenDruck(const TDruckQuelle &grid, int buchungsartIndex, const QStringList &summen, const QString &waehrung);

  QString FTitle = QStringLiteral("Buchungen");
  bool FDrawPagesCount = true;
  int FLastIndex = 1;

  // Begins the document, draws every page and ends it (also after a failure, then rethrows).
  void Build(TPageCanvas &c);
  // Draws one page; true while booking rows remain for a further page.
  bool DrawPage(TPageCanvas &c);
  // The new-page event: footer line and page number.
  void NewPageEvent(TPageCanvas &c);

  const QStringList &BuchungsSumme() const { return FBuchungsSumme; }

private:
  void DrawTotals(TPageCanvas &c);
  const TDruckQuelle &FStringGrid;
  int FBuchungsartIndex;
  QStringList FBuchungsSumme;  // formatted, in kind order
};
