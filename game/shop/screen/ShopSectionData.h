#pragma once
#include <vector>

#include "game/economy/InventoryIds.h"
#include "game/shop/screen/SectionGridOfferType.h"

namespace pruxa {

class ItemSerializable;

// One section of the shop: a page (item type) and rarity, its kind, its random-unlock price and its items in
// inventory order.
class ShopSectionData {
 public:
  ShopSectionData() = default;
  ShopSectionData(pruxa::ItemType type, pruxa::RareType rarity, pruxa::SectionGridOfferType kind, int cost)
      : ItemType(type), RareType(rarity), SectionGridOfferType(kind), SectionCost(cost) {}

  pruxa::ItemType ItemType = pruxa::ItemType::EMPTY;
  pruxa::RareType RareType = pruxa::RareType::CUTE;
  pruxa::SectionGridOfferType SectionGridOfferType = pruxa::SectionGridOfferType::REGULAR;
  int SectionCost = 0;

  bool IsIncluded(const ItemSerializable& item) const;
  void AddItemSerializableList(ItemSerializable& item) { _itemSerializableList.push_back(&item); }
  std::vector<ItemSerializable*>& GetItemSerializableList() { return _itemSerializableList; }
  const std::vector<ItemSerializable*>& GetItemSerializableList() const { return _itemSerializableList; }

 private:
  // The inventory owns the items for the whole run, as it does the section list's.
  std::vector<ItemSerializable*> _itemSerializableList;
};

}  // namespace pruxa
