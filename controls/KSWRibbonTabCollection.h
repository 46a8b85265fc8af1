#pragma once
// The tab definitions of a ribbon tab strip. Every change is reported to the strip that owns them.

#include "KSWRibbonTab.h"
#include "KSWRibbonTabPanel.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class TTabCollection;

class TTabCollectionItem {
public:
  QString Caption() const { return FCaption; }
  void SetCaption(const QString &value);
  bool ShowTab() const { return FShowTab; }
  void SetShowTab(bool value);
  TKSWRibbonTabPanel *TabPanel() const { return FTabPanel; }
  void SetTabPanel(TKSWRibbonTabPanel *value);
  // Unique within the collection, kept when other items come and go.
  int ID() const { return FID; }
  int Index() const;
  // The drawn tab of this item (made by the strip).
  TKSWRibbonTab *Tab() const { return FTab; }

private:
  friend class TTabCollection;
  friend class TKSWRibbonTabsControl;
  TTabCollectionItem(TTabCollection *collection, int id, const QString &caption);

  TTabCollection *FCollection;
  int FID;
  QString FCaption;
  bool FShowTab = true;
  QPointer<TKSWRibbonTabPanel> FTabPanel;
  QPointer<TKSWRibbonTab> FTab;
};

// What the collection reports to its owner.
class TTabCollectionOwner {
public:
  virtual ~TTabCollectionOwner() = default;
  virtual void ItemAdded(TTabCollectionItem *item) = 0;
  virtual void ItemRemoving(TTabCollectionItem *item) = 0;
  virtual void ItemChanged(TTabCollectionItem *item) = 0;
};

class TTabCollection {
public:
  explicit TTabCollection(TTabCollectionOwner *owner);
  ~TTabCollection();
  TTabCollection(const TTabCollection &) = delete;
  TTabCollection &operator=(const TTabCollection &) = delete;

  int Count() const { return int(FItems.size()); }
  TTabCollectionItem *Items(int index) const;
  TTabCollectionItem *FindItemID(int id) const;
  int IndexOf(const TTabCollectionItem *item) const;
  // New item at the end (or at index), caption "Tab " + its index.
  TTabCollectionItem *Add();
  TTabCollectionItem *Add(const QString &caption);
  TTabCollectionItem *Insert(int index);
  void Delete(int index);
  void Clear();

private:
  friend class TTabCollectionItem;
  void Changed(TTabCollectionItem *item);

  TTabCollectionOwner *FOwner;
  std::vector<std::unique_ptr<TTabCollectionItem>> FItems;
  int FNextID = 0;
};
