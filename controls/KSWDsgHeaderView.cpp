/*
 * Paints every header section itself as a cell with two stacked gradients, optional frame lines
 * and text that a "|" may split into two lines. The setters store a value and repaint the
 * viewport. paintSection reads the text and horizontal alignment from the model and hands them to
 * the static PaintCell, which other views can call for cells of their own. paintEvent then fills
 * the space after the last section.
 */
#include "KSWDsgHeaderView.h"

#include "KSW_Utils.h"

#include <QPainter>

TKSWDsgHeaderView::TKSWDsgHeaderView(Qt::Orientation orientation, QWidget *parent)
  : QHeaderView(orientation, parent)
{
  // Sections neither highlight with the selection nor react to clicks.
  setHighlightSections(false);
  setSectionsClickable(false);
}

void TKSWDsgHeaderView::SetColors(const TListViewColors &colors)
{
  FColors = colors;
  viewport()->update();
}

void TKSWDsgHeaderView::SetHeaderFrame(bool on)
{
  FHeaderFrame = on;
  viewport()->update();
}

void TKSWDsgHeaderView::SetTextVAlign(Qt::Alignment align)
{
  // Only the vertical bits are kept; paintSection adds the horizontal ones from the model.
  FTextVAlign = align & Qt::AlignVertical_Mask;
  viewport()->update();
}

void TKSWDsgHeaderView::SetFillEnd(bool on)
{
  FFillEnd = on;
  viewport()->update();
}

void TKSWDsgHeaderView::PaintCell(QPainter *p, const QRect &r, const QString &text, Qt::Alignment align,
                                  const TListViewColors &colors, bool frame, const QFont &font,
                                  const QColor &textColor, qreal upperPart)
{
  p->save();
  // save and restore around this keep the caller's painter settings unchanged.
  p->setRenderHint(QPainter::Antialiasing, false);
  // A height of 21 with the default third gives 7 pixels to the upper gradient and 14 to the
  // lower.
  const int upper = int(r.height() * upperPart);
  DrawGradient(p, QRect(r.left(), r.top(), r.width(), upper), colors.HeaderColor1, colors.HeaderColor2);
  DrawGradient(p, QRect(r.left(), r.top() + upper, r.width(), r.height() - upper), colors.HeaderColor3,
               colors.HeaderColor4);
  if (frame) {
    p->setPen(QPen(colors.LineColor, 1));
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
  }
  p->setFont(font);
  p->setPen(textColor);
  DrawSplitText(p, r.adjusted(2, 2, -2, -2), text, align);
  p->restore();
}

void TKSWDsgHeaderView::paintEvent(QPaintEvent *e)
{
  QHeaderView::paintEvent(e);
  if (!FFillEnd)
    return;
  // The area behind the last section continues the header as an empty cell.
  const int end = length() - offset();
  QPainter p(viewport());
  const QColor text = palette().color(QPalette::Text);
  // length() minus the scroll offset is where the last section ends in the viewport. Sections of
  // 300 pixels scrolled by 50 end at 250, so a viewport 400 wide gets an empty header cell from
  // 250 to 400. A vertical header gets the base colour there instead.
  if (orientation() == Qt::Horizontal && end < viewport()->width())
    PaintCell(&p, QRect(end, 0, viewport()->width() - end, viewport()->height()), QString(), Qt::AlignLeft,
              FColors, FHeaderFrame, font(), text);
  else if (orientation() == Qt::Vertical && end < viewport()->height())
    p.fillRect(QRect(0, end, viewport()->width(), viewport()->height() - end), palette().color(QPalette::Base));
}

void TKSWDsgHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
  if (!rect.isValid())
    return;
  const QString text = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                               : QString();
  Qt::Alignment align = Qt::AlignLeft;
  if (model()) {
    const QVariant a = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    // The model's alignment counts only when it is set, and only its horizontal bits.
    if (a.isValid())
      align = Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask;
  }
  const QColor textColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
  PaintCell(painter, rect, text, align | FTextVAlign, FColors, FHeaderFrame, font(), textColor);
}

QSize TKSWDsgHeaderView::sectionSizeFromContents(int logicalIndex) const
{
  // Room for two lines when the text is split by "|".
  QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
  // The 4 pixels match the 2-pixel inset PaintCell keeps at top and bottom: with a 16-pixel font
  // line the section is at least 36 high.
  if (model() && model()->headerData(logicalIndex, orientation()).toString().contains(QLatin1Char('|')))
    size.setHeight(qMax(size.height(), 2 * fontMetrics().height() + 4));
  return size;
}
