#pragma once
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/economy/Cost.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// One model of the item catalogue; the first skin is her default skin.
struct RemoteModelSerializable {
  ModelId modelId = ModelId::Empty;
  std::string modelName;
  std::vector<ItemId> skinList;
  std::vector<ItemId> petList;

  RemoteModelSerializable() = default;
  RemoteModelSerializable(std::string name, ModelId id) : modelId(id), modelName(std::move(name)) {}
};
ENGINE_JSON(RemoteModelSerializable, modelId, modelName, skinList, petList)

// One item of the catalogue: name, shop offers, rarity, price and shop order.
struct RemoteItemSerializable {
  ItemId itemId = ItemId::EMPTY;
  std::string itemName;
  std::vector<OfferType> offerTypeList;
  RareType rareType = RareType::EMPTY;
  Cost itemCost;
  int itemOrderNum = 0;
};
ENGINE_JSON(RemoteItemSerializable, itemId, itemName, offerTypeList, rareType, itemCost, itemOrderNum)

// The item catalogue, remote or packed with the game.
struct RemoteInventorySerializable {
  std::vector<RemoteModelSerializable> modelList;
  std::vector<RemoteItemSerializable> itemList;
};
ENGINE_JSON(RemoteInventorySerializable, modelList, itemList)

}  // namespace pruxa
