/*
 * Helpers that build the caption bar, ribbon tab strip and tool bar for the categories view's
 * panels with shared sizes and fonts, and that set a button's enabled state or one palette colour
 * on a widget. Each builder returns a widget owned by the given parent, ready to be placed in a
 * layout.
 */
#include "Unit_Frame_Kategorien_Teile.h"

#include "KSWMenuPaint.h"
#include "KSWRibbonTabsControl.h"
#include "KSWToolBar.h"
#include "VistaGradPanel.h"
#include "VistaViewCaption.h"

#include <QAction>

TVistaGradPanel *KategorienCaption(QWidget *parent, const QString &text)
{
  TVistaGradPanel *bar = CreateViewCaption(parent, text);
  bar->setFixedHeight(22);
  return bar;
}

TKSWRibbonTabsControl *KategorienTabs(QWidget *parent, const QStringList &captions)
{
  // Tabs are added in list order, so tab index i shows captions[i].
  auto *tabs = new TKSWRibbonTabsControl(parent);
  tabs->SetTabsStyle(rsWindows7);
  TKSWRibbonFont font;
  font.Name = QStringLiteral("Arial");
  font.Size = 10;
  tabs->SetMenuFont(font);
  tabs->SetActiveBold(true);
  for (const QString &caption : captions)
    tabs->MenuTabs().Add(caption);
  tabs->setFixedHeight(25);
  return tabs;
}

TKSWToolBar *KategorienToolBar(QWidget *parent, TKSWMenuDesigner *designer)
{
  auto *bar = new TKSWToolBar(parent);
  bar->SetMenuDesigner(designer);
  bar->SetFont(KSWMenuDefaultFont());
  bar->SetShowCaptions(true);
  bar->setIconSize(QSize(16, 16));
  // The library draws captions under the pictures, so the height follows from the caption.
  bar->SetButtonSize(31, 0);
  bar->SetShowTopLine(true);
  return bar;
}

QAction *KategorienToolButton(TKSWToolBar *bar, const QIcon &icon, const QString &caption, const QString &hint)
{
  QAction *action = bar->addAction(icon, caption);
  action->setToolTip(hint);
  return action;
}

void SetEnabledIfDiffers(QAction *action, bool enabled)
{
  if (action->isEnabled() != enabled)
    action->setEnabled(enabled);
}

void SetTextColor(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
  // Only the given role is changed on a copy of the widget's palette, so its other colours stay as
  // they were.
  QPalette pal = w->palette();
  pal.setColor(role, color);
  w->setPalette(pal);
}
