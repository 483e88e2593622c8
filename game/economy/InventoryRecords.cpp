/*
 * Builds the default outfit and finds a slot's entry in a saved one, converting the old accessory
 * entry when an accessory slot is first requested.
 */
#include "game/economy/InventoryRecords.h"

#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"

namespace pruxa {

bool ModelOutfitPref::IsJewelType(ItemType type) {
  for (ItemType jewel : JEWELTYPES)
    if (jewel == type) return true;
  return false;
}

ItemInfo ModelOutfitPref::GetDefaultItemInfo(ItemType type) { return {type, InventoryUtility::GetUserDefaultItem(type)}; }

ModelOutfitPref ModelOutfitPref::Default() {
  ModelOutfitPref outfit;
  for (ItemType type : {ItemType::SKIN, ItemType::HEELS, ItemType::HATS, ItemType::BAGS, ItemType::NECKLACE,
                        ItemType::BRACELETS, ItemType::PET})
    outfit.itemInfoList.push_back(GetDefaultItemInfo(type));
  return outfit;
}

// Example: HATS is requested and the JEWELS entry holds a bag. The entry is retyped to BAGS, no
// HATS entry is found, and a default one is appended. Appending can move the vector's storage, so
// a reference from an earlier call must not be kept across another.
ItemInfo& ModelOutfitPref::GetItemTypeInfo(ItemType type, const InventoryManager& inventory) {
  auto find = [this](ItemType wanted) -> ItemInfo* {
    for (ItemInfo& info : itemInfoList)
      if (info.itemType == wanted) return &info;
    return nullptr;
  };
  if (ItemInfo* info = find(type)) return *info;
  if (IsJewelType(type)) {
    if (ItemInfo* jewel = find(ItemType::JEWELS)) {
      // An item the inventory does not know has no type to offer, so the entry becomes the
      // requested slot's default.
      const ItemSerializable* item = inventory.GetItem(jewel->itemId);
      *jewel = item ? ItemInfo{item->GetItemType(), jewel->itemId} : GetDefaultItemInfo(type);
      if (jewel->itemType == type) return *jewel;
      // The old entry held another slot's item: it stays in that slot, and this one gets its own entry.
      if (ItemInfo* info = find(type)) return *info;
    }
  }
  itemInfoList.push_back(GetDefaultItemInfo(type));
  return itemInfoList.back();
}

}  // namespace pruxa
