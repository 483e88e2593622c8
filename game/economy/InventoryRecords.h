#pragma once
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/UserActiveGameState.h"

namespace pruxa {

class InventoryManager;

// An item's saved state. A record read from text that lacks a field keeps these declared values, so "{}" reads
// as unlocked; an absent save uses Locked().
struct ItemProgressPref {
  bool isLocked = false;
  int currentAdCount = 0;
  double unlockedTimestamp = 0;

  static ItemProgressPref Locked() { return {true, 0, 0}; }
};
ENGINE_JSON(ItemProgressPref, isLocked, currentAdCount, unlockedTimestamp)

// A model's progress toward her next level.
struct ModelProgressPref {
  float progress = 0;
  int currentCompletedLevelCount = 0;
  int level = 1;
};
ENGINE_JSON(ModelProgressPref, progress, currentCompletedLevelCount, level)

// A model's worn items, one entry per slot in no fixed order; old saves hold one JEWELS entry in place of the
// four accessory entries.
struct ModelOutfitPref {
  static constexpr ItemType JEWELTYPES[] = {ItemType::BAGS, ItemType::HATS, ItemType::BRACELETS, ItemType::NECKLACE};

  std::vector<ItemInfo> itemInfoList;

  static bool IsJewelType(ItemType type);
  // The outfit a model starts with: skin 100, then the default heels, accessories and pet.
  static ModelOutfitPref Default();
  static ItemInfo GetDefaultItemInfo(ItemType type);
  // The live entry of a slot, added when missing (an old JEWELS entry is converted first), so a write into it
  // is saved with the outfit and never lands in another type's slot.
  ItemInfo& GetItemTypeInfo(ItemType type, const InventoryManager& inventory);
};
ENGINE_JSON(ModelOutfitPref, itemInfoList)

}  // namespace pruxa
