#pragma once
// A document of recorded pages: each page is a list of drawing records in page units, so hundreds
// of pages stay small in memory and every replay (screen, thumbnail, printer, PDF) draws real
// text and lines. Fonts, pens and colours are kept once per document and referred to by index.

#include "KSW_PageCanvas.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QVector>

class QPainter;

struct TPageRecord {
  enum Kind : quint8 { Fill, Line, Text, TextBox };
  Kind What = Fill;
  quint8 Align = caLeft;
  bool Clip = false;      // TextBox: the text passes the box
  float Width = -1;       // TextBox: advance of a one-line text, measured when recorded; -1 for more lines
  qint32 Style = 0;       // Fill: colour; Line: pen; Text and TextBox: font
  qint32 Background = -1; // Text: colour of the text's box, -1 for none
  QRect Box;              // Fill, TextBox: the rectangle; Line: from topLeft to bottomRight; Text: topLeft
  QString Str;
};

class TPageDocument {
public:
  void Clear();
  // Paper in page units, in the orientation of the pages.
  QSize PaperSize() const { return FPaper; }
  void SetPaperSize(const QSize &size) { FPaper = size; }

  int Count() const { return FPages.size(); }
  void AddPage() { FPages.append(QVector<TPageRecord>()); }
  // Records on the last page.
  void AddFill(const QRect &box, const QColor &color);
  void AddLine(const QPoint &from, const QPoint &to, const TCanvasPen &pen);
  void AddText(const QPoint &topLeft, const QString &text, const TCanvasFont &font, const QColor *background);
  void AddTextBox(const QRect &box, const QString &text, const TCanvasFont &font, TCanvasAlign align);
  const QVector<TPageRecord> &Page(int index) const { return FPages.at(index); }

  // Draws a page; the painter's coordinates must be page units. minLineWidth is the thinnest line in
  // page units the device shows (screens: one pixel), 0 to draw lines at their own width.
  void Paint(QPainter &painter, int index, double minLineWidth = 0) const;

private:
  int FontIndex(const TCanvasFont &font);
  int ColorIndex(const QColor &color);
  int PenIndex(const TCanvasPen &pen);

  QSize FPaper;
  QVector<QVector<TPageRecord>> FPages;
  QVector<TCanvasFont> FFonts;
  QVector<QFont> FQFonts;
  QHash<QString, int> FFontIndex;
  QVector<QColor> FColors;
  QVector<TCanvasPen> FPens;
};

// Width of a pen in page units.
double PenWidthInPageUnits(int width);
