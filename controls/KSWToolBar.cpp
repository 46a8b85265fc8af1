/*
 * Builds a QToolBar that paints through an owned TKSWToolBarStyle, which every tool button and
 * separator is switched to as it appears. A TKSWMenuDesignerLink keeps the style's colours in step
 * with a menu designer and calls Changed to repaint the bar and its children. The setters write
 * into the style and then repaint or relayout. The destructor detaches the style from the bar and
 * its children before the style is freed.
 */
#include "KSWToolBar.h"

#include "KSWMenuDesignerLink.h"
#include "KSWToolBarAccessible.h"
#include "KSWToolBarStyle.h"

#include <QActionEvent>
#include <QToolButton>

TKSWToolBar::TKSWToolBar(QWidget *AOwner) : QToolBar(AOwner), FStyle(std::make_unique<TKSWToolBarStyle>())
{
  InstallToolBarAccessibility();
  // Needs FStyle to be built first, since the link is handed the style's colours together with
  // CopyToolBarColors.
  FLink = std::make_unique<TKSWMenuDesignerLink>(FStyle->Colors, &CopyToolBarColors, [this] { Changed(); });
  setStyle(FStyle.get());
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setContextMenuPolicy(Qt::PreventContextMenu);
  StyleButtons();
}

TKSWToolBar::~TKSWToolBar()
{
  // The link goes first, so no designer callback can reach Changed while the bar is being torn
  // down.
  FLink.reset();
  // The buttons outlive this body for a moment; they must not keep a style that is about to go.
  for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    if (child->style() == FStyle.get())
      child->setStyle(nullptr);
  // The bar drops the style too, before FStyle is destroyed with the members.
  setStyle(nullptr);
}

TKSWMenuDesigner *TKSWToolBar::MenuDesigner() const { return FLink->Designer(); }
void TKSWToolBar::SetMenuDesigner(TKSWMenuDesigner *designer) { FLink->SetDesigner(designer); }

void TKSWToolBar::SetShowCaptions(bool value)
{
  setToolButtonStyle(value ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

bool TKSWToolBar::ShowTopLine() const { return FStyle->ShowTopLine; }
void TKSWToolBar::SetShowTopLine(bool value)
{
  FStyle->ShowTopLine = value;
  update();
}

bool TKSWToolBar::ShowBottomLine() const { return FStyle->ShowBottomLine; }
void TKSWToolBar::SetShowBottomLine(bool value)
{
  FStyle->ShowBottomLine = value;
  update();
}

void TKSWToolBar::SetButtonSize(int width, int height)
{
  FStyle->ButtonWidth = qMax(0, width);
  FStyle->ButtonHeight = qMax(0, height);
  // Existing buttons are asked for their geometry again, so the new sizes take effect without
  // waiting for new actions.
  for (QToolButton *button : findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly))
    button->updateGeometry();
  updateGeometry();
}

const TMenuColors &TKSWToolBar::Colors() const { return FStyle->Colors; }

void TKSWToolBar::actionEvent(QActionEvent *event)
{
  // QToolBar creates the widget for an action inside this handler, so the base class runs first
  // and the new widget is styled afterwards.
  QToolBar::actionEvent(event);
  if (event->type() == QEvent::ActionAdded)
    StyleButtons();
}

void TKSWToolBar::StyleButtons()
{
  // Child widgets do not take the tool bar's style by themselves: buttons, separators and the
  // extension button get it here as the tool bar creates them.
  for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
    // The separator's class is matched by name, since it is not a public Qt type that can be cast
    // to.
    const bool ours = qobject_cast<QToolButton *>(child)
                      || qstrcmp(child->metaObject()->className(), "QToolBarSeparator") == 0;
    if (ours && child->style() != FStyle.get())
      child->setStyle(FStyle.get());
  }
}

void TKSWToolBar::Changed()
{
  update();
  // Only direct children are repainted, which covers the buttons and separators drawn with the
  // style's colours.
  for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    child->update();
}
