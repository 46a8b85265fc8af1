/*
 * Builds the view's tool bar: the designer is switched to flat colours before it is attached, and
 * the bar, owned by parent, is returned.
 */
#include "KSWViewToolBar.h"

#include "KSWMenuDesigner.h"
#include "KSWToolBar.h"

TKSWToolBar *CreateViewToolBar(QWidget *parent, TKSWMenuDesigner *designer)
{
  designer->SetFlatColors();
  auto *bar = new TKSWToolBar(parent);
  bar->SetMenuDesigner(designer);
  bar->SetShowCaptions(true);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->setIconSize(QSize(20, 20));
  bar->SetShowTopLine(true);
  return bar;
}
