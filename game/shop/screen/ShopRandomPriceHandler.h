#pragma once
#include <string>

#include "game/economy/InventoryIds.h"

namespace pruxa {

// The escalating gem prices of the cheap heel and accessory sections. The counters are raw preferences (never
// with the remote key prefix) and persist across runs.
class ShopRandomPriceHandler {
 public:
  // 0 when the pair has no random price.
  static int GetPrice(RareType rarity, ItemType type);
  static int GetCurrentLevel(RareType rarity, ItemType type);
  // "cute_" or "star_", then "heel", "jewel" or nothing.
  static std::string SetKey(RareType rarity, ItemType type);
  static int GetRemotePrice(RareType rarity, ItemType type, int level);
  // Counts one random unlock of the pair's sections while its price list is on.
  static void OnBuyItem(RareType rarity, ItemType type);

 private:
  static std::string PriceList(RareType rarity, ItemType type);
};

}  // namespace pruxa
