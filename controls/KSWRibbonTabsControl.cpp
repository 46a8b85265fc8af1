/*
 * The ribbon tab strip. It owns a tab collection and acts as that collection's owner: it makes a
 * TKSWRibbonTab for each item, schedules it for deletion when the item is removed, and lays out
 * again after every change. The active state is kept in the tabs: TabIndex finds it by scanning,
 * and SetTabIndex sets it unless OnBeforeChange vetoes the change. LayoutTabs passes colours,
 * font, caption and symbol to each shown tab and places the tabs from left to right. ArrangePanels
 * shows only the active item's panel and, with CustomizePanels on, stretches it to fill the space
 * below the strip.
 */
#include "KSWRibbonTabsControl.h"

#include "KSWRibbonAccessible.h"
#include "KSWRibbonConst.h"
#include "KSWRibbonTab.h"
#include "KSWRibbonTabPanel.h"

#include <QAccessible>
#include <QPainter>

TKSWRibbonTabsControl::TKSWRibbonTabsControl(QWidget *AOwner)
  : QWidget(AOwner), FMenuTabs(new TTabCollection(static_cast<TTabCollectionOwner *>(this)))
{
  InstallRibbonAccessibility();
  FTabColors.SetTabsColors(FTabsStyle);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  resize(KSWRibbon::DefaultWidth, KSWRibbon::StripHeight);
}

TKSWRibbonTabsControl::~TKSWRibbonTabsControl() = default;

QSize TKSWRibbonTabsControl::sizeHint() const
{
  return QSize(KSWRibbon::DefaultWidth, KSWRibbon::StripHeight);
}

TKSWRibbonTab *TKSWRibbonTabsControl::Tab(int index) const
{
  const TTabCollectionItem *item = FMenuTabs->Items(index);
  return item ? item->Tab() : nullptr;
}

int TKSWRibbonTabsControl::TabIndex() const
{
  for (int i = 0; i < FMenuTabs->Count(); ++i)
    if (TKSWRibbonTab *tab = Tab(i); tab && tab->Active())
      return i;
  return -1;
}

void TKSWRibbonTabsControl::SetTabIndex(int value)
{
  bool allow = true;
  if (OnBeforeChange)
    OnBeforeChange(this, value, allow);
  if (!allow)
    return;
  const int before = TabIndex();
  // Every tab is set, so a value out of range, such as -1, leaves no tab active.
  for (int i = 0; i < FMenuTabs->Count(); ++i)
    if (TKSWRibbonTab *tab = Tab(i))
      tab->SetActive(i == value);
  // Panels are switched for the new index first; LayoutTabs then gives the newly active tab its
  // taller geometry and raises it.
  ArrangePanels();
  LayoutTabs();
  // The value-change event is sent only when the active index really changed, but OnChange is
  // called on every call that is allowed.
  if (before != TabIndex()) {
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
  }
  if (OnChange)
    OnChange(this);
}

void TKSWRibbonTabsControl::SetCustomizePanels(bool value)
{
  FCustomizePanels = value;
  ArrangePanels();
}

void TKSWRibbonTabsControl::SetImages(const QList<QPixmap> &value)
{
  FImages = value;
  LayoutTabs();
}

void TKSWRibbonTabsControl::SetActiveBold(bool value)
{
  FActiveBold = value;
  LayoutTabs();
}

void TKSWRibbonTabsControl::SetMenuFont(const TKSWRibbonFont &value)
{
  FMenuFont = value;
  LayoutTabs();
}

void TKSWRibbonTabsControl::SetTabsStyle(TKSWRibbonStyle value)
{
  FTabsStyle = value;
  FTabColors.SetTabsColors(value);
  LayoutTabs();
  update();
}

void TKSWRibbonTabsControl::SetFontStyle(TKSWRibbonFontStyle value)
{
  FFontStyle = value;
  FMenuFont.SetFontStyle(value);
  LayoutTabs();
}

void TKSWRibbonTabsControl::SetTabColors(const TKSWRibbonTabsColors &value)
{
  FTabColors = value;
  LayoutTabs();
  update();
}

void TKSWRibbonTabsControl::LayoutTabs()
{
  // The first tab starts at 5; if it is 54 wide, the next one starts at 5 + 54 + 2 = 61.
  int x = KSWRibbon::FirstTabLeft;
  for (int i = 0; i < FMenuTabs->Count(); ++i) {
    const TTabCollectionItem *item = FMenuTabs->Items(i);
    TKSWRibbonTab *tab = item->Tab();
    if (!tab)
      continue;
    tab->setVisible(item->ShowTab());
    // Hidden items take no space, so the tabs after them close the gap.
    if (!item->ShowTab())
      continue;
    // Batches the setters below so the tab repaints once, at EndUpdate.
    tab->BeginUpdate();
    tab->SetColors(FTabColors);
    tab->SetMenuFont(FMenuFont);
    tab->SetCaption(item->Caption());
    tab->SetActiveBold(FActiveBold);
    // Images are matched by collection index, hidden items included; an item with no image gets a
    // null pixmap and so no symbol.
    tab->SetSymbol(i < FImages.size() ? FImages.at(i) : QPixmap());
    const int width = tab->GetTabWidth();
    if (tab->Active()) {
      // Both kinds of tab end on row 24, the strip's line. The active tab starts higher, is raised
      // above its neighbours and draws no bottom line, so it covers the line there.
      tab->setGeometry(x, KSWRibbon::ActiveTabTop, width, KSWRibbon::ActiveTabHeight);
      tab->raise();
    } else {
      tab->setGeometry(x, KSWRibbon::InactiveTabTop, width, KSWRibbon::InactiveTabHeight);
      tab->lower();
    }
    tab->EndUpdate();
    x += width + KSWRibbon::TabGap;
  }
  update();
}

void TKSWRibbonTabsControl::ArrangePanels()
{
  const int active = TabIndex();
  for (int i = 0; i < FMenuTabs->Count(); ++i) {
    TKSWRibbonTabPanel *panel = FMenuTabs->Items(i)->TabPanel();
    if (!panel)
      continue;
    // Panel frames follow the active frame colour of the current colour set.
    panel->SetFrameColor(FTabColors.TabFrameActive);
    if (i == active) {
      if (FCustomizePanels)
        panel->setGeometry(0, KSWRibbon::StripHeight, width(), qMax(0, height() - KSWRibbon::StripHeight));
      panel->show();
    } else {
      panel->hide();
    }
  }
}

void TKSWRibbonTabsControl::ItemAdded(TTabCollectionItem *item)
{
  auto *tab = new TKSWRibbonTab(this);
  // The ID ties a press back to its item through FindItemID, which stays right when indexes shift.
  tab->SetID(item->ID());
  connect(tab, &TKSWRibbonTab::Pressed, this, &TKSWRibbonTabsControl::TabPressed);
  item->FTab = tab;
  // A new tab goes below the others; LayoutTabs raises the active one.
  tab->lower();
  tab->setVisible(item->ShowTab());
  LayoutTabs();
}

void TKSWRibbonTabsControl::ItemRemoving(TTabCollectionItem *item)
{
  if (TKSWRibbonTab *tab = item->Tab()) {
    // The tab may be the sender of the press that led here: it goes once control returns.
    tab->hide();
    // Taking the tab out of the strip's children removes it from Children() at once, before the
    // deferred delete.
    tab->setParent(nullptr);
    tab->deleteLater();
    item->FTab = nullptr;
  }
  if (TKSWRibbonTabPanel *panel = item->TabPanel())
    panel->hide();
}

void TKSWRibbonTabsControl::ItemChanged(TTabCollectionItem *item)
{
  // A panel given to an item is moved into the strip so it can sit below the tabs; the
  // ItemChanged(nullptr) sent by Delete skips this step.
  if (item && item->TabPanel() && item->TabPanel()->parentWidget() != this)
    item->TabPanel()->setParent(this);
  ArrangePanels();
  LayoutTabs();
}

void TKSWRibbonTabsControl::TabPressed(TKSWRibbonTab *tab)
{
  // Found by ID, because the tab's position in the collection may have changed since it was made.
  if (const TTabCollectionItem *item = FMenuTabs->FindItemID(tab->ID()))
    SetTabIndex(item->Index());
}

void TKSWRibbonTabsControl::resizeEvent(QResizeEvent *event)
{
  QWidget::resizeEvent(event);
  ArrangePanels();
}

void TKSWRibbonTabsControl::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  p.fillRect(rect(), KSWRibbon::BackColor());
  // The tab row gets the colour set's back colour and the area below it gets the fixed BackColor;
  // the line at row 24 is drawn over both.
  p.fillRect(QRect(0, 0, width(), KSWRibbon::StripHeight), FTabColors.TabBackColor);
  p.fillRect(QRect(0, KSWRibbon::StripLineY, width(), 1), FTabColors.TabFrameActive);
}
