#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// A model-pack row of the pack shop: the queue it shows.
struct IAPShopItemSingle {
  std::string queueId;
};
ENGINE_JSON(IAPShopItemSingle, queueId)

// One model-skin entry of the pack shop's pair rows.
struct IAPShopItemPair {
  std::string id;
  std::string skinName;
  std::string characterName;
  ItemId itemId = ItemId::EMPTY;
};
ENGINE_JSON(IAPShopItemPair, id, skinName, characterName, itemId)

// What the pack shop lists, remote or packed with the game; other fields of the document are ignored.
struct IAPShopItemList {
  std::vector<IAPShopItemSingle> iapShopItemModels;
  std::vector<IAPShopItemPair> iapShopItemSkins;
};
ENGINE_JSON(IAPShopItemList, iapShopItemModels, iapShopItemSkins)

}  // namespace pruxa
