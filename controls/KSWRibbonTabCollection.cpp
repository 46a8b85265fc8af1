/*
 * Owns the tab items and reports every change to its owner. Insert reports ItemAdded; Delete
 * reports ItemRemoving before it erases the item and ItemChanged(nullptr) after; the item setters
 * report ItemChanged with the item. IDs come from a counter that only goes up, so FindItemID still
 * finds an item after other items move.
 */
#include "KSWRibbonTabCollection.h"

TTabCollectionItem::TTabCollectionItem(TTabCollection *collection, int id, const QString &caption)
  : FCollection(collection), FID(id), FCaption(caption)
{
}

int TTabCollectionItem::Index() const { return FCollection->IndexOf(this); }

void TTabCollectionItem::SetCaption(const QString &value)
{
  FCaption = value;
  FCollection->Changed(this);
}

void TTabCollectionItem::SetShowTab(bool value)
{
  FShowTab = value;
  FCollection->Changed(this);
}

void TTabCollectionItem::SetTabPanel(TKSWRibbonTabPanel *value)
{
  FTabPanel = value;
  FCollection->Changed(this);
}

TTabCollection::TTabCollection(TTabCollectionOwner *owner) : FOwner(owner) {}

TTabCollection::~TTabCollection() = default;

TTabCollectionItem *TTabCollection::Items(int index) const
{
  // An index out of range gives nullptr.
  return index >= 0 && index < Count() ? FItems[size_t(index)].get() : nullptr;
}

TTabCollectionItem *TTabCollection::FindItemID(int id) const
{
  for (const auto &item : FItems)
    if (item->FID == id)
      return item.get();
  return nullptr;
}

int TTabCollection::IndexOf(const TTabCollectionItem *item) const
{
  for (int i = 0; i < Count(); ++i)
    if (FItems[size_t(i)].get() == item)
      return i;
  return -1;
}

TTabCollectionItem *TTabCollection::Add()
{
  return Insert(Count());
}

TTabCollectionItem *TTabCollection::Add(const QString &caption)
{
  TTabCollectionItem *item = Add();
  // Add has already reported ItemAdded with the default caption, and SetCaption then reports
  // ItemChanged.
  item->SetCaption(caption);
  return item;
}

TTabCollectionItem *TTabCollection::Insert(int index)
{
  // The index is clamped to 0..Count; on two items, Insert(-3) inserts at 0 and Insert(9) appends
  // at 2.
  index = qBound(0, index, Count());
  // The default caption uses the insert position, so the third item gets "Tab 2".
  auto *item = new TTabCollectionItem(this, FNextID++, QStringLiteral("Tab %1").arg(index));
  FItems.insert(FItems.begin() + index, std::unique_ptr<TTabCollectionItem>(item));
  if (FOwner)
    FOwner->ItemAdded(item);
  return item;
}

void TTabCollection::Delete(int index)
{
  TTabCollectionItem *item = Items(index);
  if (!item)
    return;
  // The owner is told while the item and its tab still exist.
  if (FOwner)
    FOwner->ItemRemoving(item);
  FItems.erase(FItems.begin() + IndexOf(item));
  if (FOwner)
    FOwner->ItemChanged(nullptr);
}

void TTabCollection::Clear()
{
  // Deletes from the end, so no remaining item has to shift.
  while (Count() > 0)
    Delete(Count() - 1);
}

void TTabCollection::Changed(TTabCollectionItem *item)
{
  if (FOwner)
    FOwner->ItemChanged(item);
}
