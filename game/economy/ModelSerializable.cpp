/*
 * Holds one model's progress and outfit and applies the wearing rules. SetOutfit is the centre: it
 * checks that a skin belongs to her, makes accessories exclude one another unless they are worn
 * separately, and saves before the affected items are refreshed. The first skin in her list stands
 * for the whole model, supplying price, offers and unlock time. Worn items are held by id and
 * looked up in the manager when needed, so an id may have no item behind it, and the outfit
 * getters then fall back to a default.
 */
#include "game/economy/ModelSerializable.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "game/core/EventUtility.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

namespace {
int LevelNumber() { return GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1; }

// Accepts null because a lookup by id can find nothing, and the lists of old items can hold such
// nulls.
void RaiseChanged(ItemSerializable* item) {
  if (item) item->Refresh();
}

// The accessory slots emptied when `worn` is put on (EMPTY empties all four).
std::vector<ItemType> SlotsToReset(ItemType worn) {
  // The worn type is left out of its own list, so the piece just put on survives the reset.
  switch (worn) {
    case ItemType::BAGS: return {ItemType::BRACELETS, ItemType::NECKLACE, ItemType::HATS};
    case ItemType::HATS: return {ItemType::BAGS, ItemType::BRACELETS, ItemType::NECKLACE};
    case ItemType::BRACELETS: return {ItemType::BAGS, ItemType::NECKLACE, ItemType::HATS};
    case ItemType::NECKLACE: return {ItemType::BAGS, ItemType::BRACELETS, ItemType::HATS};
    case ItemType::EMPTY: return {ItemType::BAGS, ItemType::BRACELETS, ItemType::NECKLACE, ItemType::HATS};
    default: return {};
  }
}

bool InAccessoryGroup(ItemType type) { return ModelOutfitPref::IsJewelType(type) || type == ItemType::EMPTY; }
}  // namespace

ModelSerializable::ModelSerializable(RemoteModelSerializable remote, ModelProgressPref progress, ModelOutfitPref outfit,
                                     ModelSo so, InventoryManager& manager)
    : remote_(std::move(remote)), progress_(progress), outfit_(std::move(outfit)), modelSo_(std::move(so)),
      manager_(&manager) {}

ItemId ModelSerializable::GetModelDefaultSkinItemId() const {
  return remote_.skinList.empty() ? ItemId::EMPTY : remote_.skinList.front();
}

ItemSerializable* ModelSerializable::GetDefaultSkinItem() const { return manager_->GetItem(GetModelDefaultSkinItemId()); }

const Cost* ModelSerializable::GetCost() const {
  const ItemSerializable* skin = GetDefaultSkinItem();
  return skin ? &skin->GetCost() : nullptr;
}

bool ModelSerializable::IsOfferType(OfferType type) const {
  const ItemSerializable* skin = GetDefaultSkinItem();
  return skin && skin->IsOfferType(type);
}

double ModelSerializable::GetModelUnlockTimestamp() const {
  const ItemSerializable* skin = GetDefaultSkinItem();
  return skin ? skin->GetUnlockedTimestamp() : 0;
}

void ModelSerializable::SetModelProgress(float value, bool updateModel) {
  progress_.progress = value;
  OnModelUpdate(updateModel);
}

void ModelSerializable::SetCurrentCompletedLevel(int value, bool updateModel) {
  progress_.currentCompletedLevelCount = value;
  OnModelUpdate(updateModel);
}

void ModelSerializable::SetModelLevel(int value, bool updateModel) {
  progress_.level = value;
  OnModelUpdate(updateModel);
}

void ModelSerializable::OnModelUpdate(bool updateModel) {
  // With false the new values stay in memory until a later update, which writes progress and
  // outfit together.
  if (!updateModel) return;
  manager_->SaveModel(GetModelId(), progress_, outfit_);
  OnModelChanged.Raise(*this);
}

bool ModelSerializable::Unlock(bool modelUpdate, bool sendEvent, bool timeStamp) {
  // This call alone may unlock, wear and save the default skin, when the inventory has no item for
  // the worn one.
  const ItemId worn = GetOutfitSkin(true);
  ItemSerializable* skin = GetDefaultSkinItem();
  if (worn == ItemId::EMPTY && skin && skin->IsItemLocked()) {
    skin->Unlock(timeStamp, true, true, -1);
    SetOutfit(ItemType::SKIN, skin->GetItemId(), false);
    if (sendEvent)
      EventUtility::Event(EventName::INVENTORY_UNLOCK_MODEL, LevelNumber(),
                          InventoryUtility::GetModelSerializableParams(*this, -1));
    return true;
  }
  OnModelUpdate(modelUpdate);
  return true;
}

ItemId ModelSerializable::GetOutfitSkin(bool shouldUnlock) {
  const ItemId worn = outfit_.GetItemTypeInfo(ItemType::SKIN, *manager_).itemId;
  // A saved id counts only while the inventory has its item, so a skin gone from the catalogue
  // leads to the default.
  if (IsItemExist(worn)) return worn;
  const ItemId first = GetModelDefaultSkinItemId();
  if (shouldUnlock) {
    // The default is unlocked before it is worn. With no skins, first is EMPTY, which SetOutfit
    // refuses, and EMPTY is returned.
    if (ItemSerializable* skin = manager_->GetItem(first); skin && skin->IsItemLocked()) skin->Unlock(true, true, true, -1);
    SetOutfit(ItemType::SKIN, first, true);
  }
  return first;
}

ItemId ModelSerializable::GetOutfitFromPref(ItemType type) {
  const ItemId worn = outfit_.GetItemTypeInfo(type, *manager_).itemId;
  // The fallback is only returned, not written into the outfit.
  return IsItemExist(worn) ? worn : InventoryUtility::GetUserDefaultItem(type);
}

ItemId ModelSerializable::GetOutfit(ItemType type) {
  switch (type) {
    case ItemType::SKIN: return GetOutfitSkin(true);
    case ItemType::HEELS:
    case ItemType::PET:
    case ItemType::BRACELETS:
    case ItemType::HATS:
    case ItemType::BAGS:
    case ItemType::NECKLACE: return GetOutfitFromPref(type);
    default: return ItemId::EMPTY;
  }
}

bool ModelSerializable::IsItemExist(ItemId itemId) const { return manager_->GetItem(itemId) != nullptr; }

bool ModelSerializable::IsOutfitSelectableAtState(ItemType type, ItemId itemId) const {
  if (type != ItemType::SKIN) return true;
  return std::find(remote_.skinList.begin(), remote_.skinList.end(), itemId) != remote_.skinList.end();
}

bool ModelSerializable::SetOutfit(ItemType type, ItemId itemId, bool updateModel) {
  if (!IsOutfitSelectableAtState(type, itemId)) return false;
  outfit_.GetItemTypeInfo(type, *manager_);  // converts an old entry or adds the slot before the rules look
  const bool exclusive = !GameConstants::IsSeperated() && InAccessoryGroup(type);
  // This one id clears all four accessory slots at once. If the snapshot shows them empty already,
  // the normal path below runs instead.
  if (exclusive && itemId == ItemId::ShopItem_000) {
    UserActiveGameState selected = manager_->GetUserActiveGameState();
    if (!InventoryUtility::IsJewelsEmpty(selected)) {
      const std::vector<ItemSerializable*> old = SetPrefAndFindOldItems(ItemType::EMPTY);
      // Saved before the refreshes, so listeners that read the outfit see its final form.
      OnModelUpdate(updateModel);
      for (ItemSerializable* item : old) RaiseChanged(item);
      if (updateModel) RaiseChanged(manager_->GetItem(ItemId::ShopItem_000));
      return true;
    }
  }
  // Fetched after the snapshot above, which may add entries to this very outfit.
  ItemInfo& slot = outfit_.GetItemTypeInfo(type, *manager_);
  // Wearing the same item again succeeds without a save or an event.
  if (slot.itemId == itemId) return true;
  ItemSerializable* previous = manager_->GetItem(slot.itemId);
  slot.itemId = itemId;
  if (!exclusive) {
    OnModelUpdate(updateModel);
  } else {
    // For example, a hat set here resets bag, bracelets and necklace to their defaults, while the
    // hat's own slot keeps the new id.
    const std::vector<ItemSerializable*> reset = SetPrefAndFindOldItems(type);
    OnModelUpdate(updateModel);
    for (ItemSerializable* item : reset) RaiseChanged(item);
  }
  // The item taken off is refreshed only with an update, unlike the reset accessories, which are
  // refreshed either way.
  if (previous && updateModel) previous->Refresh();
  return true;
}

std::vector<ItemSerializable*> ModelSerializable::SetPrefAndFindOldItems(ItemType type) {
  std::vector<ItemSerializable*> old;
  for (ItemType slotType : SlotsToReset(type)) {
    auto it = std::find_if(outfit_.itemInfoList.begin(), outfit_.itemInfoList.end(),
                           [slotType](const ItemInfo& info) { return info.itemType == slotType; });
    if (it == outfit_.itemInfoList.end()) {
      engine::Log::Warning("Lookup failed: " + engine::EnumName(slotType));
      continue;
    }
    // The old item is taken before the default overwrites its id. It can be null, so callers must
    // check.
    old.push_back(manager_->GetItem(it->itemId));
    it->itemId = InventoryUtility::GetUserDefaultItem(slotType);
  }
  return old;
}

bool ModelSerializable::SelectModel(bool modelUpdate, bool sendEvent) {
  ModelSerializable* before = manager_->GetSelectedModel();
  // Selecting her again succeeds with no save and no event.
  if (before == this) return true;
  if (!manager_->SelectModel(*this)) return false;
  // Runs after the manager has accepted the switch, so the old model and both worn skins are
  // refreshed against the new selection. A first selection has no old model and skips this.
  if (before) {
    before->Refresh();
    RaiseChanged(manager_->GetItem(before->GetOutfitSkin(true)));
    RaiseChanged(manager_->GetItem(GetOutfitSkin(true)));
  }
  OnModelUpdate(modelUpdate);
  if (sendEvent)
    EventUtility::Event(EventName::INVENTORY_SELECT_MODEL, LevelNumber(),
                        InventoryUtility::GetModelSerializableParams(*this, -1));
  return true;
}

bool ModelSerializable::UnlockAndSelectModel(bool modelUpdate, bool sendEvent, bool timeStamp) {
  // Unlocking comes first, and a failed selection ends without the final update. Both steps are
  // passed false so that the model's own update is left to the line after them.
  if (!Unlock(false, sendEvent, timeStamp) || !SelectModel(false, sendEvent)) return false;
  OnModelUpdate(modelUpdate);
  return true;
}

engine::AsyncOp<engine::Sprite>& ModelSerializable::GetSpriteLoader() {
  if (!spriteLoader_) spriteLoader_ = engine::AddressLoader::LoadAsync(modelSo_.modelSprite);
  return *spriteLoader_;
}

void ModelSerializable::ReleaseMemory() {
  if (!spriteLoader_) return;
  // The load is released before its handle is dropped. The emptied optional turns a second call
  // into a no-op and makes a later request load again.
  engine::AddressLoader::Release(*spriteLoader_);
  spriteLoader_.reset();
}

}  // namespace pruxa
