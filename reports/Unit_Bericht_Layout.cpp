#include "Unit_Bericht_Layout.h"

#include "KSW_PageCanvas.h"
#include "Unit_Bericht_Daten.h"

namespace {
void SetFont(TPageCanvas &c, double size, bool bold)
{
  c.Font.Name = QStringLiteral("Arial");
  c.Font.Size = size;
  c.Font.Bold = bold;
  c.Font.Italic = false;
  c.Font.Color = Qt::black;
}

void Rule(TPageCanvas &c, int left, int right, int y)
{
  c.MoveTo(left, y);
  c.LineTo(right, y);
}

// An amount ending at the right edge; one too wide for its column is printed smaller (its bottom on
// the line) or marked as cut, never cut into another number.
void Betrag(TPageCanvas &c, int right, int y, int spalte, const QString &betrag)
{
  const double size = c.Font.Size;
  const TFittedText f = FitText(c, betrag, spalte, MinFittedSize);
  if (f.Size == size) {
    c.TextOut(right - f.Width, y, f.Text);
    return;
  }
  const int full = c.TextHeight(QStringLiteral("X"));
  c.Font.Size = f.Size;
  c.TextOut(right - f.Width, y + full - c.TextHeight(QStringLiteral("X")), f.Text);
  c.Font.Size = size;
}

// The width of the amount column: the widest amount, the total in bold included, but at most half
// the line, so that names always keep room.
int BetragSpalte(TPageCanvas &c, const TBerichtDaten &d, int zeile)
{
  int widest = 0;
  for (const TBerichtZeile &z : d.Zeilen)
    widest = std::max(widest, c.TextWidth(z.Betrag));
  c.Font.Bold = true;
  widest = std::max(widest, c.TextWidth(d.Gesamtsumme));
  c.Font.Bold = false;
  return std::min(widest, zeile / 2);
}
}  // namespace

int ZeichneBerichtKopf(TPageCanvas &c, const TBerichtDaten &d)
{
  using namespace BerichtLayout;
  const int left = Rand;
  const int right = c.PageWidth() - Rand;
  const int top = Rand;
  c.Brush.Clear = true;

  SetFont(c, 16, true);
  c.TextOut(left, top, d.Titel);
  SetFont(c, 14, false);
  c.TextOut(left, top + Zeile2, d.Buch);
  SetFont(c, 12, true);
  c.TextOut(left, top + Zeile3, d.ZeitraumZeile);
  int y = top + KoerperStart;

  SetFont(c, 12, false);
  c.Pen.Width = 1;
  c.Pen.Color = Qt::black;
  c.Pen.Style = Qt::SolidLine;
  c.TextOut(left, y, d.Buchungsart);
  y += 2 * c.TextHeight(QStringLiteral("X"));
  Rule(c, left, right, y);
  return y;
}

void ZeichneBerichtZeilen(TPageCanvas &c, const TBerichtDaten &d, int y)
{
  using namespace BerichtLayout;
  const int left = Rand;
  const int right = c.PageWidth() - Rand;
  const int top = Rand;
  const int bottom = c.PageHeight() - Rand;

  SetFont(c, 10, false);
  const int h = c.TextHeight(QStringLiteral("X")) + 30;
  const int spalte = BetragSpalte(c, d, right - left);
  // A name longer than its room (books written elsewhere allow any length) ends in "…" before the amounts.
  const int name = right - left - spalte - BetragAbstand;
  y += h;
  for (const TBerichtZeile &z : d.Zeilen) {
    if (y + h >= bottom) {
      c.NewPage();
      y = top;
      SetFont(c, 10, false);
    }
    c.TextOut(left, y, ElideRight(c, z.Bezeichnung, name, QStringLiteral("…")));
    Betrag(c, right, y, spalte, z.Betrag);
    y += h;
  }

  y += h;
  if (y + 3 * h >= bottom) {
    c.NewPage();
    y = top;
    SetFont(c, 10, false);
  }
  Rule(c, left, right, y);
  y += h;
  c.Font.Bold = true;
  c.TextOut(left, y, QStringLiteral("Gesamtsumme"));
  Betrag(c, right, y, spalte, d.Gesamtsumme);
}

void BaueBericht(TPageCanvas &canvas, const TBerichtDaten &kopf, const std::function<void(TBerichtDaten &)> &lesen)
{
  canvas.BeginDoc();
  try {
    const int y = ZeichneBerichtKopf(canvas, kopf);
    TBerichtDaten d = kopf;
    lesen(d);
    ZeichneBerichtZeilen(canvas, d, y);
  } catch (...) {
    // The surface stays usable: the document is ended, the error goes on.
    canvas.AbortDoc();
    throw;
  }
  canvas.EndDoc();
}
