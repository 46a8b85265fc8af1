/*
 * Builds the menu bar on an owned TKSWMenuStyle. A designer link keeps the style's colours in step
 * with the chosen menu designer and calls Repaint when they change. Font, caption and hint
 * settings are written into the style, which redraws or remeasures every widget attached to it.
 * The bar's own background comes from the palette set in Repaint, and its height never drops below
 * MenuHeight.
 */
#include "KSWMainMenu.h"

#include "KSWMenuDesignerLink.h"
#include "KSWMenuPaint.h"
#include "KSWMenuStyle.h"

#include <QApplication>

namespace {
constexpr int kDefaultMenuHeight = 18;
}

TKSWMainMenu::TKSWMainMenu(QWidget *AOwner)
  : QMenuBar(AOwner), FStyle(std::make_unique<TKSWMenuStyle>()), FFont(KSWMenuDefaultFont())
{
  // Until a designer is set the bar shows its own light blue.
  FStyle->Colors.MenuBackColor = QColor(0xBF, 0xDB, 0xFF);
  // The link writes designer colours into FStyle->Colors, so FStyle must already exist; it is
  // declared before FLink.
  FLink = std::make_unique<TKSWMenuDesignerLink>(FStyle->Colors, &CopyMainMenuColors, [this] { Repaint(); });
  setNativeMenuBar(false);
  setAutoFillBackground(true);
  FStyle->Attach(this);
  ApplyFont();
  Repaint();
}

TKSWMainMenu::~TKSWMainMenu()
{
  // The link, whose callback calls Repaint, is destroyed before the style lets go of its widgets.
  FLink.reset();
  FStyle->DetachAll();
}

TKSWMenuDesigner *TKSWMainMenu::MenuDesigner() const { return FLink->Designer(); }
void TKSWMainMenu::SetMenuDesigner(TKSWMenuDesigner *designer) { FLink->SetDesigner(designer); }

void TKSWMainMenu::SetFont(const QFont &font)
{
  FFont = font;
  ApplyFont();
}

void TKSWMainMenu::SetSystemFont(bool value)
{
  FSystemFont = value;
  ApplyFont();
}

void TKSWMainMenu::ApplyFont()
{
  // With SystemFont on, the stored font is kept but unused until it is switched off.
  FStyle->SetMenuFont(FSystemFont ? KSWSystemMenuFont() : FFont);
}

bool TKSWMainMenu::BoldCaption() const { return FStyle->BoldCaption; }
void TKSWMainMenu::SetBoldCaption(bool value)
{
  FStyle->BoldCaption = value;
  FStyle->RepaintAttached();
}

bool TKSWMainMenu::ShowItemHint() const { return FStyle->ShowItemHint; }
void TKSWMainMenu::SetShowItemHint(bool value)
{
  FStyle->ShowItemHint = value;
  FStyle->RemeasureAttached();
}

bool TKSWMainMenu::SmallSizeHint() const { return FStyle->SmallSizeHint; }
void TKSWMainMenu::SetSmallSizeHint(bool value)
{
  FStyle->SmallSizeHint = value;
  FStyle->RemeasureAttached();
}

void TKSWMainMenu::SetMenuHeight(int value)
{
  // Negative values clamp to 0, which leaves the height to QMenuBar's own hint.
  FMenuHeight = qMax(0, value);
  updateGeometry();
}

void TKSWMainMenu::RestoreMenuHeight()
{
  SetMenuHeight(kDefaultMenuHeight);
}

void TKSWMainMenu::Repaint()
{
  QPalette pal = palette();
  pal.setColor(QPalette::Window, FStyle->Colors.MenuBackColor);
  pal.setColor(QPalette::Button, FStyle->Colors.MenuBackColor);
  setPalette(pal);
  FStyle->RepaintAttached();
  update();
}

const TMenuColors &TKSWMainMenu::Colors() const { return FStyle->Colors; }

QSize TKSWMainMenu::sizeHint() const
{
  QSize size = QMenuBar::sizeHint();
  size.setHeight(qMax(size.height(), FMenuHeight));
  return size;
}

QSize TKSWMainMenu::minimumSizeHint() const
{
  QSize size = QMenuBar::minimumSizeHint();
  size.setHeight(qMax(size.height(), FMenuHeight));
  return size;
}
