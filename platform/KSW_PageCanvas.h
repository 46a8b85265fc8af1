#pragma once
// The drawing interface every printout draws on: pages in hundredths of a millimetre from the
// paper's top left corner, a document of pages, and a canvas in the manner of a printer canvas
// (font in points, pen, brush, current position). The page surface implements it for preview,
// printer and PDF; tests implement it with a recording canvas.

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>

struct TCanvasFont {
  QString Name = QStringLiteral("Arial");
  double Size = 10;  // points
  bool Bold = false;
  bool Italic = false;
  QColor Color = Qt::black;
};

struct TCanvasPen {
  int Width = 1;  // printer dots (1/600 inch), the thinnest line a printer draws
  QColor Color = Qt::black;
  Qt::PenStyle Style = Qt::SolidLine;
};

struct TCanvasBrush {
  QColor Color = Qt::white;
  bool Clear = false;  // true: no fill, text without background
};

enum TCanvasAlign { caLeft, caRight };

class TPageCanvas {
public:
  virtual ~TPageCanvas() = default;

  // Paper in hundredths of a millimetre, in the orientation pages are drawn in.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // Pages completed so far: the page being drawn is not counted.
  virtual int PageCount() const = 0;

  // BeginDoc starts the first page; each start of a page raises OnNewPage before anything is drawn.
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // Ends a document after a failure; a surface that prints at the end prints nothing then.
  virtual void AbortDoc() { EndDoc(); }

  TCanvasFont Font;
  TCanvasPen Pen;
  TCanvasBrush Brush;

  void MoveTo(int x, int y) { FPenPos = QPoint(x, y); }
  void LineTo(int x, int y);
  QPoint PenPos() const { return FPenPos; }

  // Rectangles run from (left, top) up to, not including, (right, bottom).
  // Fills with the brush (nothing when the brush is clear).
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // Text with its top left corner at (x, y); a solid brush fills the text's box first.
  virtual void TextOut(int x, int y, const QString &text) = 0;
  virtual int TextWidth(const QString &text) = 0;
  virtual int TextHeight(const QString &text) = 0;
  // Text into a rectangle: top-aligned, left or right, clipped to the rectangle, "\n" breaks the
  // line, "&" is printed as it is, no word wrap.
  virtual void TextRect(int left, int top, int right, int bottom, const QString &text, TCanvasAlign align) = 0;

  // The new-page event: raised for every page begun, the first included.
  std::function<void(TPageCanvas &)> OnNewPage;

protected:
  virtual void DrawLine(const QPoint &from, const QPoint &to) = 0;
  void RaiseNewPage();

private:
  QPoint FPenPos;
};

// A text in points as hundredths of a millimetre.
constexpr double PointsToPageUnits(double points) { return points * 2540.0 / 72.0; }
