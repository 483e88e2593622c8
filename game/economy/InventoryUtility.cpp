#include "game/economy/InventoryUtility.h"

#include "game/economy/DSManager.h"
#include "game/economy/InventoryManager.h"

namespace pruxa {

ItemInfo* InventoryUtility::GetItemTypeState(UserActiveGameState& state, ItemType type) {
  for (ItemInfo& info : state.itemInfoList)
    if (info.itemType == type) return &info;
  return nullptr;
}

ItemId InventoryUtility::GetUserDefaultItem(ItemType type) {
  // Item types 1 to 10 in order.
  static constexpr int kDefaults[] = {13, 100, 100, 100, 501, 100, 328, 312, 329, 331};
  const int t = static_cast<int>(type);
  if (t >= 1 && t <= 10) return static_cast<ItemId>(kDefaults[t - 1]);
  return ItemId::EMPTY;
}

AudioType InventoryUtility::GetActiveBodyMusic() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return AudioType::None;
  UserActiveGameState state = inventory->GetUserActiveGameState();
  const ItemInfo* skin = GetItemTypeState(state, ItemType::SKIN);
  return skin ? inventory->GetItemMusic(skin->itemId) : AudioType::None;
}

bool InventoryUtility::IsPetSelected() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return false;
  UserActiveGameState state = inventory->GetUserActiveGameState();
  const ItemInfo* pet = GetItemTypeState(state, ItemType::PET);
  return pet && pet->itemId != ItemId::DefaultPet;
}

void InventoryUtility::TryUpdateToDirectSalesState(UserActiveGameState& state) {
  if (DSManager::GetInstance().type != DSType::Halloween) return;
  state.modelId = ModelId::Liz;
  const ItemInfo outfit[] = {{ItemType::SKIN, ItemId::LizWitch},          {ItemType::HEELS, ItemId::LizWitchShoe},
                             {ItemType::HATS, ItemId::WitchHat},          {ItemType::BAGS, ItemId::EmptyBag},
                             {ItemType::NECKLACE, ItemId::EmptyNecklace}, {ItemType::BRACELETS, ItemId::EmptyBracelet}};
  for (const ItemInfo& item : outfit) {
    if (ItemInfo* slot = GetItemTypeState(state, item.itemType))
      slot->itemId = item.itemId;
    else
      state.itemInfoList.push_back(item);
  }
}

}  // namespace pruxa
