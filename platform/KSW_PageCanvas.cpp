#include "KSW_PageCanvas.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

void TPageCanvas::LineTo(int x, int y)
{
  const QPoint to(x, y);
  DrawLine(FPenPos, to);
  FPenPos = to;
}

void TPageCanvas::RaiseNewPage()
{
  if (OnNewPage)
    OnNewPage(*this);
}

namespace {
const QString Ellipsis = QStringLiteral("…");

bool IsMinus(QChar ch)
{
  return ch == QLatin1Char('-') || ch == QChar(0x2212);
}

int WidestLine(TPageCanvas &c, const QStringList &lines)
{
  int widest = 0;
  for (const QString &line : lines)
    widest = std::max(widest, c.TextWidth(line));
  return widest;
}

// The right end of a line after "…", its minus sign kept in front, at most maxWidth wide.
QString CutFromLeft(TPageCanvas &c, const QString &line, int maxWidth)
{
  const bool minus = !line.isEmpty() && IsMinus(line.front());
  const QString head = (minus ? line.left(1) : QString()) + Ellipsis;
  const QString rest = minus ? line.mid(1) : line;
  if (c.TextWidth(head) > maxWidth)
    return Ellipsis;
  // The longest right end that fits, by halving: a long text costs a few measurements, not one per character.
  int lo = 0, hi = int(rest.size());
  while (lo < hi) {
    const int n = (lo + hi + 1) / 2;
    if (c.TextWidth(head + rest.right(n)) <= maxWidth)
      lo = n;
    else
      hi = n - 1;
  }
  if (lo > 0 && lo < rest.size() && rest.at(rest.size() - lo).isLowSurrogate())
    --lo;
  return head + rest.right(lo);
}
}  // namespace

QString ElideRight(TPageCanvas &c, const QString &text, int maxWidth, const QString &ellipsis)
{
  if (c.TextWidth(text) <= maxWidth)
    return text;
  if (c.TextWidth(ellipsis) > maxWidth)
    return QString();
  int lo = 0, hi = int(text.size());
  while (lo < hi) {
    const int n = (lo + hi + 1) / 2;
    if (c.TextWidth(text.left(n) + ellipsis) <= maxWidth)
      lo = n;
    else
      hi = n - 1;
  }
  if (lo > 0 && text.at(lo - 1).isHighSurrogate())
    --lo;
  return text.left(lo) + ellipsis;
}

TFittedText FitText(TPageCanvas &c, const QString &text, int maxWidth, double minSize)
{
  const double size = c.Font.Size;
  // Most texts fit at once: one measurement, no split.
  if (!text.contains(QLatin1Char('\n'))) {
    const int width = c.TextWidth(text);
    if (width <= maxWidth)
      return {text, size, width};
  }
  const QStringList lines = text.split(QLatin1Char('\n'));
  int width = WidestLine(c, lines);
  if (width <= maxWidth)
    return {text, size, width};
  // Never larger than the canvas font, also when that is below the least size.
  const double least = std::min(minSize, size);
  // A first guess in proportion, then down in quarter points: text widths do not scale exactly.
  const double guess = std::floor(size * std::max(0, maxWidth) / std::max(1, width) * 4) / 4;
  double s = std::clamp(guess, least, std::max(least, size - 0.25));
  TFittedText fitted{text, s, width};
  while (true) {
    c.Font.Size = s;
    fitted.Width = WidestLine(c, lines);
    fitted.Size = s;
    if (fitted.Width <= maxWidth || s <= least)
      break;
    s = std::max(least, s - 0.25);
  }
  if (fitted.Width > maxWidth) {
    QStringList cut;
    for (const QString &line : lines)
      cut << (c.TextWidth(line) <= maxWidth ? line : CutFromLeft(c, line, maxWidth));
    fitted.Text = cut.join(QLatin1Char('\n'));
    fitted.Width = WidestLine(c, cut);
  }
  c.Font.Size = size;
  return fitted;
}

void TextRectFitted(TPageCanvas &c, int left, int top, int right, int bottom, const QString &text, TCanvasAlign align,
                    double minSize)
{
  const double size = c.Font.Size;
  const TFittedText fitted = FitText(c, text, right - left, minSize);
  if (fitted.Size == size) {
    c.TextRect(left, top, right, bottom, fitted.Text, align);
    return;
  }
  const int lines = int(fitted.Text.count(QLatin1Char('\n'))) + 1;
  const int full = c.TextHeight(QStringLiteral("X"));
  c.Font.Size = fitted.Size;
  const int small = c.TextHeight(QStringLiteral("X"));
  c.TextRect(left, top + lines * (full - small), right, bottom, fitted.Text, align);
  c.Font.Size = size;
}
