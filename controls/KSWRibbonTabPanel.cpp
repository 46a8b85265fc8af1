/*
 * Fills a page with its colour and frames it on the left, right and bottom. While AutoAlign is on,
 * the panel holds itself at left 0, just below the strip height, and undoes any move away from
 * there.
 */
#include "KSWRibbonTabPanel.h"

#include "KSWRibbonConst.h"

#include <QPainter>

TKSWRibbonTabPanel::TKSWRibbonTabPanel(QWidget *AOwner)
  : QWidget(AOwner), FColor(KSWRibbon::PanelColor()), FFrameColor(KSWRibbon::PanelFrameColor())
{
  // FAutoAlign is already true from its initializer, so every new panel starts at that position.
  if (FAutoAlign)
    move(0, KSWRibbon::StripHeight);
}

void TKSWRibbonTabPanel::SetColor(const QColor &value)
{
  FColor = value;
  update();
}

void TKSWRibbonTabPanel::SetFrameColor(const QColor &value)
{
  FFrameColor = value;
  update();
}

void TKSWRibbonTabPanel::SetShowFrame(bool value)
{
  FShowFrame = value;
  update();
}

void TKSWRibbonTabPanel::SetAutoAlign(bool value)
{
  FAutoAlign = value;
  if (FAutoAlign)
    move(0, KSWRibbon::StripHeight);
}

void TKSWRibbonTabPanel::moveEvent(QMoveEvent *event)
{
  QWidget::moveEvent(event);
  const QPoint home(0, KSWRibbon::StripHeight);
  // The move is made only when the panel is away from home, so the move event that follows finds
  // it in place and does not move it again.
  if (FAutoAlign && pos() != home)
    move(home);
}

void TKSWRibbonTabPanel::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  p.fillRect(rect(), FColor);
  if (FShowFrame) {
    p.fillRect(QRect(0, 0, 1, height()), FFrameColor);
    p.fillRect(QRect(width() - 1, 0, 1, height()), FFrameColor);
    p.fillRect(QRect(0, height() - 1, width(), 1), FFrameColor);
  }
}
