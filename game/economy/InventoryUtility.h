#pragma once
#include "game/economy/InventoryIds.h"
#include "game/economy/UserActiveGameState.h"
#include "game/services/AudioType.h"

namespace pruxa {

// Helpers over outfit snapshots and the inventory's defaults.
class InventoryUtility {
 public:
  // The snapshot's own entry of that type (writes reach the snapshot), or none.
  static ItemInfo* GetItemTypeState(UserActiveGameState& state, ItemType type);
  // The item worn when a slot holds nothing of its own.
  static ItemId GetUserDefaultItem(ItemType type);
  // The music of the worn skin; None when it has none (or there is no inventory).
  static AudioType GetActiveBodyMusic();
  static bool IsPetSelected();
  // During the Halloween campaign the snapshot becomes the campaign outfit; the saved outfit stays.
  static void TryUpdateToDirectSalesState(UserActiveGameState& state);
};

}  // namespace pruxa
