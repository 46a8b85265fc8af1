#pragma once
// A page canvas that records what is drawn, for layout tests. Its text metrics are fixed and
// independent of the fonts installed: every character is 0.6 × the font size wide and a line is
// 1.15 × the font size high (in page units), so positions can be worked out by hand.

#include "KSW_PageCanvas.h"

#include <QList>
#include <QStringList>
#include <cmath>

struct TRecordedOp {
  enum Kind { Fill, Line, Text, TextBox } What;
  int Page;
  int Left, Top, Right, Bottom;  // Line: from (Left, Top) to (Right, Bottom); Text: at (Left, Top)
  QString Str;
  TCanvasFont Font;
  TCanvasPen Pen;
  QColor Color;  // Fill: brush colour
  TCanvasAlign Align = caLeft;
};

class TRecordingCanvas : public TPageCanvas {
public:
  int Width = 29700;
  int Height = 21000;
  QList<TRecordedOp> Ops;
  int Begun = 0;
  int Ended = 0;

  int PageWidth() const override { return Width; }
  int PageHeight() const override { return Height; }
  int PageCount() const override { return std::max(0, FPages - (FInDoc ? 1 : 0)); }
  void BeginDoc() override
  {
    ++Begun;
    Ops.clear();
    FPages = 0;
    FInDoc = true;
    NewPage();
  }
  void NewPage() override
  {
    ++FPages;
    RaiseNewPage();
  }
  void EndDoc() override
  {
    ++Ended;
    FInDoc = false;
  }
  int Pages() const { return FPages; }

  void FillRect(int l, int t, int r, int b) override
  {
    if (!Brush.Clear)
      Add(TRecordedOp::Fill, l, t, r, b, QString(), caLeft);
  }
  void TextOut(int x, int y, const QString &text) override { Add(TRecordedOp::Text, x, y, x, y, text, caLeft); }
  int TextWidth(const QString &text) override { return int(std::lround(text.size() * 0.6 * Units())); }
  int TextHeight(const QString &) override { return int(std::lround(1.15 * Units())); }
  void TextRect(int l, int t, int r, int b, const QString &text, TCanvasAlign align) override
  {
    Add(TRecordedOp::TextBox, l, t, r, b, text, align);
  }

  // Recorded texts (TextOut and TextRect) of a page, in drawing order.
  QStringList Texts(int page) const
  {
    QStringList out;
    for (const TRecordedOp &op : Ops)
      if (op.Page == page && (op.What == TRecordedOp::Text || op.What == TRecordedOp::TextBox))
        out << op.Str;
    return out;
  }
  // The first text op of a page with this text, nullptr when there is none.
  const TRecordedOp *Find(int page, const QString &text) const
  {
    for (const TRecordedOp &op : Ops)
      if (op.Page == page && op.Str == text && (op.What == TRecordedOp::Text || op.What == TRecordedOp::TextBox))
        return &op;
    return nullptr;
  }
  QList<TRecordedOp> OfKind(int page, TRecordedOp::Kind kind) const
  {
    QList<TRecordedOp> out;
    for (const TRecordedOp &op : Ops)
      if (op.Page == page && op.What == kind)
        out << op;
    return out;
  }

protected:
  void DrawLine(const QPoint &from, const QPoint &to) override
  {
    Add(TRecordedOp::Line, from.x(), from.y(), to.x(), to.y(), QString(), caLeft);
  }

private:
  double Units() const { return PointsToPageUnits(Font.Size); }
  void Add(TRecordedOp::Kind kind, int l, int t, int r, int b, const QString &text, TCanvasAlign align)
  {
    Ops.append({kind, FPages, l, t, r, b, text, Font, Pen, Brush.Color, align});
  }
  int FPages = 0;
  bool FInDoc = false;
};
