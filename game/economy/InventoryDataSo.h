#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonRecord.h"
#include "game/economy/DSManager.h"
#include "game/economy/InventoryIds.h"
#include "game/services/AudioType.h"

namespace pruxa {

// An item's picture during one campaign.
struct DirectSalesItemSpriteSerializable {
  DSType dsType = DSType::None;
  engine::AssetRef<engine::Sprite> itemSprite;
};
ENGINE_JSON_NAMED(DirectSalesItemSpriteSerializable, (dsType, "DSType"), (itemSprite, "ItemSprite"))

// The editor definition of an item: its slot, owning model, pictures, music and connected items.
struct ItemSo {
  ItemId itemId = ItemId::EMPTY;
  ItemType itemType = ItemType::EMPTY;
  ModelId connectedModel = ModelId::Empty;
  bool isV2SimplifiedConnectedModel = false;
  ModelId v2SimplifiedConnectedModel = ModelId::Empty;
  std::string name;
  engine::AssetRef<engine::Sprite> notSeperatedSprite;
  engine::AssetRef<engine::Sprite> itemSprite;
  engine::AssetRef<engine::Sprite> itemNewSprite;
  std::vector<DirectSalesItemSpriteSerializable> dsSpriteList;
  AudioType musicId = AudioType::None;
  std::vector<ItemId> connectedItems;
  bool isExistOnNotSperated = true;

  // The simplified layout may hand a skin or pet to another model.
  ModelId GetConnectedModel() const;
  void SetConnectedModel(ModelId modelId);
  // The campaign picture, else the separated or single-slot picture, else ItemSprite.
  const engine::AssetRef<engine::Sprite>& GetItemSprite() const;
};
ENGINE_JSON_NAMED(ItemSo, (itemId, "ItemId"), (itemType, "ItemType"), (connectedModel, "ConnectedModel"),
                  (isV2SimplifiedConnectedModel, "IsV2SimplifiedConnectedModel"),
                  (v2SimplifiedConnectedModel, "V2SimplifiedConnectedModel"), (name, "Name"),
                  (notSeperatedSprite, "NotSeperatedSprite"), (itemSprite, "ItemSprite"),
                  (itemNewSprite, "ItemNewSprite"), (dsSpriteList, "DSSpriteList"), (musicId, "MusicId"),
                  (connectedItems, "ConnectedItems"), (isExistOnNotSperated, "IsExistOnNotSperated"))

// The editor definition of a model: her room and picture.
struct ModelSo {
  ModelId modelId = ModelId::Empty;
  RoomId roomId = RoomId::Default;
  engine::AssetRef<engine::Sprite> modelSprite;
};
ENGINE_JSON_NAMED(ModelSo, (modelId, "ModelId"), (roomId, "RoomId"), (modelSprite, "ModelSprite"))

// Every item and model definition (assets/Inventory/InventoryData.json).
class InventoryDataSo : public engine::DataAsset {
  ENGINE_TYPE(InventoryDataSo)
 public:
  static constexpr const char* kPath = "Inventory/InventoryData";

  std::vector<ItemSo> ItemSoList;
  std::vector<ModelSo> ModelSoList;

  const ItemSo* GetItemSo(ItemId itemId) const;
  const ModelSo* GetModelSo(ModelId modelId) const;
};
ENGINE_JSON(InventoryDataSo, ItemSoList, ModelSoList)

}  // namespace pruxa
