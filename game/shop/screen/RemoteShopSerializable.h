#pragma once
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/economy/InventoryIds.h"
#include "game/shop/screen/SectionGridOfferType.h"

namespace pruxa {

// One row of the shop's section document: a page and rarity with its kind and gem price.
struct RemoteShopSectionSerializable {
  ItemType itemType = ItemType::SKIN;
  RareType rareType = RareType::EMPTY;
  SectionGridOfferType sectionOfferType = SectionGridOfferType::REGULAR;
  int cost = 0;
};
ENGINE_JSON(RemoteShopSectionSerializable, itemType, rareType, sectionOfferType, cost)

// The shop's section document, remote or packed with the game.
struct RemoteShopSerializable {
  std::vector<RemoteShopSectionSerializable> configList;
};
ENGINE_JSON(RemoteShopSerializable, configList)

}  // namespace pruxa
