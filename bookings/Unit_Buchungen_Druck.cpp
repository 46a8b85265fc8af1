/*
 * Draws the booking list onto a page canvas, page by page. Build opens the document, hooks
 * NewPageEvent as the canvas's new-page callback and calls DrawPage until no booking rows remain.
 * FLastIndex carries the next booking row from one DrawPage call to the next, so pages must be
 * drawn in order, starting from a Build. The first page adds the title and kind totals above the
 * table, and every page repeats the title row. Horizontal positions are screen column widths times
 * Pixel.
 */
#include "Unit_Buchungen_Druck.h"

#include "Unit_BusyCursor.h"
#include "Unit_Buchungen_Liste.h"
#include "Unit_Func_Format.h"

using namespace BuchungenDruck;

namespace {
// Pen colour that SetzeLinie gives every rule of the table and the footer.
const QColor Linie(0x4A, 0x4B, 0x4D);
// Background of the title row and of every odd-numbered booking row.
const QColor Grau(0xDA, 0xDA, 0xDB);

void SetzeFont(TPageCanvas &c, double size, bool bold, bool italic)
{
  c.Font.Name = QStringLiteral("Arial");
  c.Font.Size = size;
  c.Font.Bold = bold;
  c.Font.Italic = italic;
  c.Font.Color = Qt::black;
}

void SetzeLinie(TPageCanvas &c)
{
  c.Pen.Width = 1;
  c.Pen.Color = Linie;
  c.Pen.Style = Qt::SolidLine;
}

// Switches the brush on for this one fill only and leaves it clear again, which is the state the
// text drawing expects.
void Fuellen(TPageCanvas &c, int l, int t, int r, int b, const QColor &color)
{
  c.Brush.Clear = false;
  c.Brush.Color = color;
  c.FillRect(l, t, r, b);
  c.Brush.Clear = true;
}

// The columns spNr, spSoll and spHaben are right-aligned and fitted; all others are left-aligned.
bool RechtsBuendig(int col)
{
  return col == spNr || col == spSoll || col == spHaben;
}

// Shortens a text that would pass the right margin to what fits, followed by "..."; when not even
// the dots fit, the cell stays empty.
QString Kuerzen(TPageCanvas &c, const QString &text, int left, int limit)
{
  return ElideRight(c, text, limit - left, QStringLiteral("..."));
}

// Numbers and the titles above them are right-aligned: a cell too narrow for one would cut off its
// start (250.000,00 read as 50.000,00), so such a text is printed smaller or marked as cut.
void Zelle(TPageCanvas &c, int col, int l, int t, int r, int b, const QString &text)
{
  if (RechtsBuendig(col))
    TextRectFitted(c, l, t, r, b, text, caRight);
  else
    c.TextRect(l, t, r, b, text, caLeft);
}
}  // namespace

QString DruckSummenText(const QString &summe, const QString &waehrung)
{
  return FormatAmountPattern(summe, QStringLiteral("#,##0.00")) + QLatin1Char(' ') + waehrung;
}

TBuchungenDruck::TBuchungenDruck(const TDruckQuelle &grid, int buchungsartIndex, const QStringList &summen,
                                 const QString &waehrung)
  : FStringGrid(grid), FBuchungsartIndex(buchungsartIndex)
{
  // summen.value(i) gives an empty text for a missing entry, so FBuchungsSumme always holds four
  // entries for DrawTotals, even when fewer totals are passed.
  for (int i = 0; i < 4; ++i)
    FBuchungsSumme << DruckSummenText(summen.value(i), waehrung);
}

void TBuchungenDruck::Build(TPageCanvas &c)
{
  // Reset so that a second Build on the same object starts again at the first booking row.
  FLastIndex = 1;
  c.OnNewPage = [this](TPageCanvas &canvas) { NewPageEvent(canvas); };
  c.BeginDoc();
  try {
    // DrawPage returns false on the page holding the last booking row, so no empty trailing page
    // is started.
    while (DrawPage(c))
      c.NewPage();
  } catch (...) {
    c.AbortDoc();
    throw;
  }
  c.EndDoc();
}

void TBuchungenDruck::NewPageEvent(TPageCanvas &c)
{
  // With FDrawPagesCount off, pages get neither a footer line nor a number.
  if (!FDrawPagesCount)
    return;
  const int PW = c.PageWidth(), PH = c.PageHeight();
  SetzeLinie(c);
  c.MoveTo(Rand, PH - Fusszeile);
  c.LineTo(PW - Rand, PH - Fusszeile);
  c.Brush.Clear = true;
  SetzeFont(c, 8, false, false);
  const QString text = QStringLiteral("Seite %1").arg(c.PageCount() + 1);
  c.TextOut(PW / 2 - c.TextWidth(text) / 2, PH - Fusszeile, text);
}

void TBuchungenDruck::DrawTotals(TPageCanvas &c)
{
  // Indexed by KategorieArtToIndex, the same order as FBuchungsSumme.
  static const char *const namen[] = {"Activa (", "Passiva (", "Einnahmen (", "Ausgaben ("};
  const int PW = c.PageWidth();
  // Uses the 11-point font that DrawPage sets before calling here.
  c.TextOut(PW / 2 - c.TextWidth(FTitle) / 2, TitelZeile, FTitle);
  SetzeFont(c, 9, false, true);
  const int h = c.TextHeight(QStringLiteral("X"));
  int y = SummenZeile;
  // A kind's totals line is printed when the kind filter includes the kind.
  for (TKategorieArt art : KategorieArten) {
    if (!ArtImFilter(art, FBuchungsartIndex))
      continue;
    Fuellen(c, Rand, y, Rand + h, y + h, ArtFarbeHell(KategorieArtToCode(art)));
    y += h + 70;
  }
  // The second pass starts again at the same y, so each text lands beside the square filled for
  // its kind; both passes advance h + 70 per kind shown.
  y = SummenZeile;
  c.Brush.Clear = true;
  for (TKategorieArt art : KategorieArten) {
    if (!ArtImFilter(art, FBuchungsartIndex))
      continue;
    const int i = KategorieArtToIndex(art);
    c.TextOut(Rand + h + 80, y + 10, QString::fromLatin1(namen[i]) + FBuchungsSumme.at(i) + QLatin1Char(')'));
    y += h + 70;
  }
}

bool TBuchungenDruck::DrawPage(TPageCanvas &c)
{
  const int n = c.PageCount();
  const int PW = c.PageWidth(), PH = c.PageHeight();
  const int L = Rand, R = PW - Rand;
  // The first page leaves room above the table for the title and totals: 5000 against 1000.
  const int T = n == 0 ? TabelleSeite1 : TabelleFolge;
  SetzeFont(c, 11, false, false);
  SetzeLinie(c);
  c.Brush.Clear = true;
  if (n == 0)
    DrawTotals(c);

  SetzeFont(c, 9, false, false);
  const TBusyCursor busy;

  // Title row.
  const int H = 2 * c.TextHeight(QStringLiteral("X"));
  Fuellen(c, L, T - 10, R, T + H + 40, Grau);
  c.MoveTo(L, T - 10);
  c.LineTo(R, T - 10);
  c.Font.Bold = true;
  int x = L;
  for (int col = 0; col < FStringGrid.ColCount(); ++col) {
    const int w = FStringGrid.ColWidth(col);
    if (w < 0)
      continue;
    // Example: a 100-pixel column starting at L = 1000 spans 2500, so its text runs from 1125 to
    // 3375. If that end lies past R, this column and every later one are left off the page.
    const int right = x + Pixel * w - Innenrand;
    if (right > R)
      break;
    QString title = FStringGrid.Cell(col, 0);
    const int bar = title.indexOf(QLatin1Char('|'));
    if (bar >= 0)
      title[bar] = QLatin1Char('\n');
    Zelle(c, col, x + Innenrand, T, right, T + H + 40, title);
    x += Pixel * w;
  }
  int y = T + H + 40;
  c.MoveTo(L, y);
  c.LineTo(R, y);
  y += 40;
  c.Font.Bold = false;
  const int h = c.TextHeight(QStringLiteral("X"));

  // Booking rows, without the entry row at the end.
  const int last = FStringGrid.RowCount() - 2;
  int j = FLastIndex;
  for (; j <= last; ++j) {
    Fuellen(c, L, y, R, y + h, j % 2 == 1 ? Grau : QColor(Qt::white));
    x = L;
    for (int col = 0; col < FStringGrid.ColCount(); ++col) {
      const int w = FStringGrid.ColWidth(col);
      if (w < 0)
        continue;
      const int right = x + Pixel * w - Innenrand;
      if (right > R)
        break;
      const QString cell = FStringGrid.Cell(col, j);
      const int art = FStringGrid.RowArt(j);
      // A non-empty amount cell in a row with a known kind is filled with the kind's light colour
      // over the row shading.
      if ((col == spSoll || col == spHaben) && !cell.isEmpty() && CodeToKategorieArt(art) != kaNone)
        Fuellen(c, x + Innenrand, y, right, y + h, ArtFarbeHell(art));
      // A right-aligned cell ends within the margin and is fitted to its cell.
      const QString text = RechtsBuendig(col) ? cell : Kuerzen(c, cell, x + Innenrand, R);
      // A left-aligned text is shortened only against the right margin R, not against the end of
      // its own cell.
      Zelle(c, col, x + Innenrand, y, right, y + h, text);
      x += Pixel * w;
    }
    y += h;
    // The row that crosses PH - Unterrand is still drawn whole, and j moves past it for the next
    // page. Example: on a later A4 landscape page (height 21000) with h = 400, rows start at 1000
    // + 800 + 80 = 1880, and the 43rd row ends at 19080, past 19000, so 43 rows fit.
    if (y > PH - Unterrand) {
      ++j;
      break;
    }
  }
  FLastIndex = j;
  // With no bookings, last is 0 and j stays 1, so the first page holds only the title row and this
  // is false.
  return FLastIndex <= last;
}
