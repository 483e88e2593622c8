/*
 * Resolves an item's owning model and picture from its definition and the current game settings,
 * and finds item and model definitions by id with a linear scan that returns the first match or
 * null.
 */
#include "game/economy/InventoryDataSo.h"

#include "game/core/GameConstants.h"

namespace pruxa {

ModelId ItemSo::GetConnectedModel() const {
  if (GameConstants::IsV2Simplified() && isV2SimplifiedConnectedModel && v2SimplifiedConnectedModel != ModelId::Empty)
    return v2SimplifiedConnectedModel;
  return connectedModel;
}

// Both fields are written so that GetConnectedModel returns modelId in either layout.
void ItemSo::SetConnectedModel(ModelId modelId) {
  connectedModel = modelId;
  v2SimplifiedConnectedModel = modelId;
}

const engine::AssetRef<engine::Sprite>& ItemSo::GetItemSprite() const {
  const engine::AssetRef<engine::Sprite>* candidate = nullptr;
  const DSType campaign = GameConstants::DIRECT_SALES_TYPE();
  if (campaign != DSType::None)
    for (const auto& ds : dsSpriteList)
      if (ds.dsType == campaign) {
        candidate = &ds.itemSprite;
        break;
      }
  // A campaign picture found above wins over both layouts; the separated layout returns at once
  // because itemSprite is also the final fallback.
  if (!candidate) {
    if (GameConstants::IsSeperated()) return itemSprite;
    candidate = &notSeperatedSprite;
  }
  return candidate->RuntimeKeyIsValid() ? *candidate : itemSprite;
}

const ItemSo* InventoryDataSo::GetItemSo(ItemId itemId) const {
  for (const ItemSo& so : ItemSoList)
    if (so.itemId == itemId) return &so;
  return nullptr;
}

const ModelSo* InventoryDataSo::GetModelSo(ModelId modelId) const {
  for (const ModelSo& so : ModelSoList)
    if (so.modelId == modelId) return &so;
  return nullptr;
}

}  // namespace pruxa
