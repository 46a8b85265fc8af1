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
  // line, "&" is printed as it is, no word wrap. A right-aligned text wider than its rectangle loses
  // its start: numbers go through TextRectFitted.
  virtual void TextRect(int left, int top, int right, int bottom, const QString &text, TCanvasAlign align) = 0;

  // The new-page event: raised for every page begun, the first included.
  std::function<void(TPageCanvas &)> OnNewPage;

protected:
  virtual void DrawLine(const QPoint &from, const QPoint &to) = 0;
  void RaiseNewPage();

private:
  QPoint FPenPos;
};

// The longest start of text that, followed by ellipsis, is at most maxWidth wide in the canvas
// font; text itself when it fits; empty when not even the ellipsis fits.
QString ElideRight(TPageCanvas &c, const QString &text, int maxWidth, const QString &ellipsis);

// A text made to fit a width without reading as another text: whole in the canvas font when it
// fits, else whole in a smaller size down to minSize points, else at minSize its right end after
// "…" with a leading minus sign kept in front. Every line of a text with "\n" is treated so.
struct TFittedText {
  QString Text;
  double Size = 0;  // points
  int Width = 0;    // of the widest line, in that size
};
TFittedText FitText(TPageCanvas &c, const QString &text, int maxWidth, double minSize);

// The smallest size a fitted number is printed in.
constexpr double MinFittedSize = 4;

// TextRect for right-aligned numbers: the text fitted to the rectangle's width; a smaller size
// keeps the bottom of the text where the canvas font would put it. The canvas font is kept.
void TextRectFitted(TPageCanvas &c, int left, int top, int right, int bottom, const QString &text, TCanvasAlign align,
                    double minSize = MinFittedSize);

// A text in points as hundredths of a millimetre.
constexpr double PointsToPageUnits(double points) { return points * 2540.0 / 72.0; }
