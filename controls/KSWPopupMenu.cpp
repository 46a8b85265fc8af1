/*
 * Gives a context menu its look through an owned menu style that holds the colours, font, check
 * symbol and flags, and is attached to this menu so it can measure and repaint it. A designer link
 * copies the designer's colours into the style's colour set and then calls Changed, which repaints
 * every menu attached to the style.
 */
#include "KSWPopupMenu.h"

#include "KSWMenuDesignerLink.h"
#include "KSWMenuPaint.h"
#include "KSWMenuStyle.h"

#include <QApplication>

TKSWPopupMenu::TKSWPopupMenu(QWidget *AOwner)
  : QMenu(AOwner), FStyle(std::make_unique<TKSWMenuStyle>()), FFont(KSWMenuDefaultFont())
{
  // The link is made after FStyle because it is handed FStyle->Colors, and its callback repaints
  // through the style.
  FLink = std::make_unique<TKSWMenuDesignerLink>(FStyle->Colors, &CopyPopupMenuColors, [this] { Changed(); });
  FStyle->Attach(this);
  ApplyFont();
}

TKSWPopupMenu::~TKSWPopupMenu()
{
  // Resetting the link first means its Changed callback can no longer reach a style that is
  // detaching its menus.
  FLink.reset();
  FStyle->DetachAll();
}

TKSWMenuDesigner *TKSWPopupMenu::MenuDesigner() const { return FLink->Designer(); }
void TKSWPopupMenu::SetMenuDesigner(TKSWMenuDesigner *designer) { FLink->SetDesigner(designer); }

void TKSWPopupMenu::SetFont(const QFont &font)
{
  FFont = font;
  ApplyFont();
}

void TKSWPopupMenu::SetSystemFont(bool value)
{
  FSystemFont = value;
  ApplyFont();
}

void TKSWPopupMenu::ApplyFont()
{
  // With SystemFont on, the stored FFont is kept but not used, so turning SystemFont off brings it
  // back.
  FStyle->SetMenuFont(FSystemFont ? KSWSystemMenuFont() : FFont);
}

QPixmap TKSWPopupMenu::CheckedSymbol() const { return FStyle->CheckedSymbol; }
void TKSWPopupMenu::SetCheckedSymbol(const QPixmap &symbol)
{
  FStyle->CheckedSymbol = symbol;
  Changed();
}

bool TKSWPopupMenu::BoldCaption() const { return FStyle->BoldCaption; }
void TKSWPopupMenu::SetBoldCaption(bool value)
{
  FStyle->BoldCaption = value;
  Changed();
}

bool TKSWPopupMenu::ShowItemHint() const { return FStyle->ShowItemHint; }
void TKSWPopupMenu::SetShowItemHint(bool value)
{
  FStyle->ShowItemHint = value;
  // Showing hints changes item sizes, so attached menus are remeasured before they are repainted.
  FStyle->RemeasureAttached();
  Changed();
}

const TMenuColors &TKSWPopupMenu::Colors() const { return FStyle->Colors; }

void TKSWPopupMenu::Changed()
{
  FStyle->RepaintAttached();
}
