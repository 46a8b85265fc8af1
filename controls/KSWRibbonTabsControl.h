#pragma once
// A strip of owner-drawn tabs, 25 pixels high, defined by a collection; each tab may own a page panel.

#include "KSWRibbonFont.h"
#include "KSWRibbonStyles.h"
#include "KSWRibbonTabCollection.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

class TKSWRibbonTab;

class TKSWRibbonTabsControl : public QWidget, private TTabCollectionOwner {
  Q_OBJECT
public:
  explicit TKSWRibbonTabsControl(QWidget *AOwner = nullptr);
  ~TKSWRibbonTabsControl() override;

  // Collection index of the active tab; -1 while none is active.
  int TabIndex() const;
  // Asks OnBeforeChange; when allowed makes exactly that tab active (-1 or out of range: none), shows
  // its panel, hides the others and fires OnChange, also when the tab was active already.
  void SetTabIndex(int value);
  int TabCount() const { return FMenuTabs->Count(); }
  TTabCollection &MenuTabs() { return *FMenuTabs; }
  const TTabCollection &MenuTabs() const { return *FMenuTabs; }
  // The drawn tab of the item at index.
  TKSWRibbonTab *Tab(int index) const;

  bool CustomizePanels() const { return FCustomizePanels; }
  void SetCustomizePanels(bool value);
  // Tab i takes image i as its symbol.
  QList<QPixmap> Images() const { return FImages; }
  void SetImages(const QList<QPixmap> &value);
  bool ActiveBold() const { return FActiveBold; }
  void SetActiveBold(bool value);
  const TKSWRibbonFont &MenuFont() const { return FMenuFont; }
  void SetMenuFont(const TKSWRibbonFont &value);
  TKSWRibbonStyle TabsStyle() const { return FTabsStyle; }
  void SetTabsStyle(TKSWRibbonStyle value);
  TKSWRibbonFontStyle FontStyle() const { return FFontStyle; }
  void SetFontStyle(TKSWRibbonFontStyle value);
  const TKSWRibbonTabsColors &TabColors() const { return FTabColors; }
  void SetTabColors(const TKSWRibbonTabsColors &value);

  std::function<void(TKSWRibbonTabsControl *Sender)> OnChange;
  std::function<void(TKSWRibbonTabsControl *Sender, int NewIndex, bool &AllowChange)> OnBeforeChange;

  // Places the tabs again (after any change of tabs, captions, colours, font or images).
  void LayoutTabs();
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void ItemAdded(TTabCollectionItem *item) override;
  void ItemRemoving(TTabCollectionItem *item) override;
  void ItemChanged(TTabCollectionItem *item) override;
  void TabPressed(TKSWRibbonTab *tab);
  void ArrangePanels();

  std::unique_ptr<TTabCollection> FMenuTabs;
  bool FCustomizePanels = true;
  QList<QPixmap> FImages;
  bool FActiveBold = false;
  TKSWRibbonFont FMenuFont;
  TKSWRibbonStyle FTabsStyle = rsSilver;
  TKSWRibbonFontStyle FFontStyle = rfsSystem;
  TKSWRibbonTabsColors FTabColors;
};
