/*
 * Makes a single-selection, non-editable list whose rows TKSWDsgListBoxDelegate draws from the
 * colours and flags held here. Each setter stores its value and repaints, and a border is painted
 * after each paint of the widget.
 */
#include "KSWDsgListBox.h"

#include "KSWDsgListBoxDelegate.h"
#include "KSW_Utils.h"

#include <QEvent>

TKSWDsgListBox::TKSWDsgListBox(QWidget *parent)
  : QListWidget(parent)
{
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new TKSWDsgListBoxDelegate(this));
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
}

void TKSWDsgListBox::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  // The border lies outside the viewport, so the whole widget repaints.
  update();
}

void TKSWDsgListBox::SetSelBold(bool on)
{
  FSelBold = on;
  viewport()->update();
}

void TKSWDsgListBox::SetDrawMods(bool on)
{
  FDrawMods = on;
  viewport()->update();
}

void TKSWDsgListBox::SetShowLines(bool on)
{
  FShowLines = on;
  viewport()->update();
}

void TKSWDsgListBox::SetAlignment(TDsgAlign align)
{
  FAlignment = align;
  viewport()->update();
}

void TKSWDsgListBox::SetListColors(const TListColors &colors)
{
  FListColors = colors;
  viewport()->update();
}

void TKSWDsgListBox::SetListStyle(TDSGStyle style)
{
  FListColors.SetStyle(style);
  viewport()->update();
}

bool TKSWDsgListBox::event(QEvent *e)
{
  const bool result = QListWidget::event(e);
  // PaintWidgetBorder runs after the base class has painted, so what it draws lies on top.
  if (e->type() == QEvent::Paint)
    PaintWidgetBorder(this, FBorderColor);
  return result;
}

void TKSWDsgListBox::focusInEvent(QFocusEvent *e)
{
  QListWidget::focusInEvent(e);
  viewport()->update();  // selection bars change colour with the focus
}

void TKSWDsgListBox::focusOutEvent(QFocusEvent *e)
{
  QListWidget::focusOutEvent(e);
  viewport()->update();
}

QRegion TKSWDsgListBox::visualRegionForSelection(const QItemSelection &selection) const
{
  QRegion region;
  for (const QRect &r : QListWidget::visualRegionForSelection(selection))
    region += r.adjusted(0, -1, 0, 0);
  return region;
}
