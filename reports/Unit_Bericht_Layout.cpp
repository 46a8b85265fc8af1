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
}  // namespace

void ZeichneBericht(TPageCanvas &c, const TBerichtDaten &d)
{
  using namespace BerichtLayout;
  const int left = Rand;
  const int right = c.PageWidth() - Rand;
  const int top = Rand;
  const int bottom = c.PageHeight() - Rand;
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

  SetFont(c, 10, false);
  const int h = c.TextHeight(QStringLiteral("X")) + 30;
  y += h;
  for (const TBerichtZeile &z : d.Zeilen) {
    if (y + h >= bottom) {
      c.NewPage();
      y = top;
      SetFont(c, 10, false);
    }
    c.TextOut(left, y, z.Bezeichnung);
    c.TextOut(right - c.TextWidth(z.Betrag), y, z.Betrag);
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
  c.TextOut(right - c.TextWidth(d.Gesamtsumme), y, d.Gesamtsumme);
}

void BaueBericht(TPageCanvas &canvas, const std::function<TBerichtDaten()> &lesen)
{
  canvas.BeginDoc();
  try {
    ZeichneBericht(canvas, lesen());
  } catch (...) {
    // The surface stays usable: the document is ended, the error goes on.
    canvas.AbortDoc();
    throw;
  }
  canvas.EndDoc();
}
