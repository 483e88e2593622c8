#pragma once
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// One slot of an outfit.
struct ItemInfo {
  ItemType itemType = ItemType::SKIN;
  ItemId itemId = ItemId::EMPTY;
};
ENGINE_JSON(ItemInfo, itemType, itemId)

// The outfit snapshot handed to the character, the showroom and the modes; built fresh on every request, so
// writing into its entries changes only the snapshot.
struct UserActiveGameState {
  ModelId modelId = ModelId::Emma;
  std::vector<ItemInfo> itemInfoList;
};
ENGINE_JSON(UserActiveGameState, modelId, itemInfoList)

}  // namespace pruxa
