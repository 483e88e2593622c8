#pragma once
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

class InventoryManager;
class ItemSerializable;

// The older shop's item names: its preference keys. Item 1004 was that shop's ShopItem_118.
ENGINE_ENUM(LegacyItemId, int,
    ShopItem_01 = 1, ShopItem_02, ShopItem_03, ShopItem_04, ShopItem_05, ShopItem_06, ShopItem_07, ShopItem_08,
    ShopItem_09, ShopItem_10, ShopItem_11, ShopItem_12, ShopItem_13, ShopItem_14, ShopItem_15, ShopItem_16,
    ShopItem_17, ShopItem_18, ShopItem_19, ShopItem_20, ShopItem_21, ShopItem_22, ShopItem_23, ShopItem_24,
    ShopItem_25, ShopItem_26, ShopItem_27,
    ShopItem_101 = 101, ShopItem_102, ShopItem_103, ShopItem_104, ShopItem_105, ShopItem_106, ShopItem_107,
    ShopItem_108, ShopItem_109, ShopItem_110, ShopItem_111, ShopItem_112, ShopItem_113, ShopItem_114, ShopItem_115,
    ShopItem_116, ShopItem_117, ShopItem_118 = 1004,
    ShopItem_119 = 119, ShopItem_120, ShopItem_121, ShopItem_122, ShopItem_123, ShopItem_124, ShopItem_125,
    ShopItem_126,
    ShopItem_201 = 201, ShopItem_202, ShopItem_203, ShopItem_204, ShopItem_205, ShopItem_206, ShopItem_207,
    ShopItem_208, ShopItem_209, ShopItem_210, ShopItem_211, ShopItem_212, ShopItem_213, ShopItem_214, ShopItem_215,
    ShopItem_216, ShopItem_217, ShopItem_218, ShopItem_219, ShopItem_220,
    ShopItem_301 = 301, ShopItem_302, ShopItem_303, ShopItem_304, ShopItem_305, ShopItem_306, ShopItem_307,
    ShopItem_308, ShopItem_309, ShopItem_310, ShopItem_311, ShopItem_000 = 312, ShopItem_313, ShopItem_314,
    ShopItem_315, ShopItem_316, ShopItem_317, ShopItem_318, ShopItem_319, ShopItem_320, ShopItem_321,
    DefaultSkin = 401, DefaultPet = 501, EMPTY = 100);

// The older shop's slot names, keys of its worn items.
ENGINE_ENUM(LegacyItemType, int, BODY = 0, HEELS = 1, JEWELS = 3, SKIN = 4, PET = 5, EMPTY = 5465);
ENGINE_ENUM(LegacyRareType, int, EMPTY = 0, CUTE = 1, STAR = 2, QUEEN = 3);

// Carries an old player's unlocked items, watched ads and worn items from the older shop into the inventory,
// once: the marker preference records that it ran.
class ShopLegacyPrefAdapter {
 public:
  static constexpr const char* kTag = "[SHOP_LEGACY_PREF_ADAPTER] ";
  static constexpr const char* kDefaultTransferKey = "is_new";
  static constexpr const char* kAdStatusPrefix = "ad_status_";

  static void TransformUserPref(InventoryManager& manager, const std::vector<ItemSerializable*>& items);
  // The old item 1 is unlocked and the marker is not set.
  static bool IsLegacyUser();
  static bool IsItemLocked(ItemId id);
  static int GetAdStatus(ItemId id);
  // The old worn item of a slot; EMPTY for text that names no item.
  static ItemId GetSelectedItemId(ItemType type);
  static std::string GetLegacyKey(ItemId id) { return engine::EnumName(static_cast<LegacyItemId>(id)); }
  static std::string GetLegacySlotKey(ItemType type) { return engine::EnumName(static_cast<LegacyItemType>(type)); }
  static std::string GetMarkerKey();
};

}  // namespace pruxa
