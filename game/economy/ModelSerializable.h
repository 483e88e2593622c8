#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AsyncOp.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/InventoryRecords.h"
#include "game/economy/RemoteInventory.h"

namespace pruxa {

class Cost;
class InventoryManager;
class ItemSerializable;

// One runtime model: her catalogue entry (skins, pets), saved progress and outfit, and definition. A model is
// owned through her skins, so she is never locked herself.
class ModelSerializable {
 public:
  engine::Event<ModelSerializable&> OnModelChanged;

  ModelSerializable(RemoteModelSerializable remote, ModelProgressPref progress, ModelOutfitPref outfit, ModelSo so,
                    InventoryManager& manager);
  ModelSerializable(const ModelSerializable&) = delete;
  ModelSerializable& operator=(const ModelSerializable&) = delete;

  ModelId GetModelId() const { return remote_.modelId; }
  const std::string& GetModelName() const { return remote_.modelName; }
  const std::vector<ItemId>& GetSkinList() const { return remote_.skinList; }
  const std::vector<ItemId>& GetPetList() const { return remote_.petList; }
  RoomId GetRoomId() const { return modelSo_.roomId; }
  ItemId GetModelDefaultSkinItemId() const;
  ItemSerializable* GetDefaultSkinItem() const;
  const Cost* GetCost() const;
  bool IsOfferType(OfferType type) const;
  bool IsModelLocked() const { return false; }
  double GetModelUnlockTimestamp() const;
  float GetModelProgress() const { return progress_.progress; }
  int GetCompletedLevelCount() const { return progress_.currentCompletedLevelCount; }
  int GetModelLevel() const { return progress_.level; }
  void SetModelProgress(float value, bool updateModel);
  void SetCurrentCompletedLevel(int value, bool updateModel);
  void SetModelLevel(int value, bool updateModel);
  const ModelProgressPref& GetProgressPref() const { return progress_; }
  const ModelOutfitPref& GetOutfitPref() const { return outfit_; }

  bool Unlock(bool modelUpdate, bool sendEvent, bool timeStamp);

  // Outfit: a worn id without a runtime item reads as the slot's default.
  ItemId GetOutfitSkin(bool shouldUnlock);
  ItemId GetOutfitHeel() { return GetOutfitFromPref(ItemType::HEELS); }
  ItemId GetOutfitHats() { return GetOutfitFromPref(ItemType::HATS); }
  ItemId GetOutfitBags() { return GetOutfitFromPref(ItemType::BAGS); }
  ItemId GetOutfitNecklace() { return GetOutfitFromPref(ItemType::NECKLACE); }
  ItemId GetOutfitBraclets() { return GetOutfitFromPref(ItemType::BRACELETS); }
  ItemId GetOutfitPet() { return GetOutfitFromPref(ItemType::PET); }
  ItemId GetOutfitFromPref(ItemType type);
  ItemId GetOutfit(ItemType type);
  bool IsItemExist(ItemId itemId) const;
  bool IsOutfitSelectableAtState(ItemType type, ItemId itemId) const;
  // Wears the item in this model's outfit under the accessory rules; false for another model's skin.
  bool SetOutfit(ItemType type, ItemId itemId, bool updateModel);
  // Empties the accessory slots other than `type` (all four for EMPTY); answers the items they held.
  std::vector<ItemSerializable*> SetPrefAndFindOldItems(ItemType type);
  std::vector<ItemSerializable*> ClearAllJewel() { return SetPrefAndFindOldItems(ItemType::EMPTY); }
  bool SelectModel(bool modelUpdate, bool sendEvent);
  bool UnlockAndSelectModel(bool modelUpdate, bool sendEvent, bool timeStamp);

  engine::Subscription AddListener(std::function<void(ModelSerializable&)> action) { return OnModelChanged.Add(std::move(action)); }
  void RemoveListener(engine::Subscription s) { OnModelChanged.Remove(s); }
  void RemoveAllListeners() { OnModelChanged.Clear(); }
  void Refresh() { OnModelChanged.Raise(*this); }

  engine::AsyncOp<engine::Sprite>& GetSpriteLoader();
  void ReleaseMemory();
  bool HasSpriteLoader() const { return spriteLoader_.has_value(); }

  void OnModelUpdate(bool updateModel);

 private:
  RemoteModelSerializable remote_;
  ModelProgressPref progress_;
  ModelOutfitPref outfit_;
  ModelSo modelSo_;
  InventoryManager* manager_;  // the owner of this record
  std::optional<engine::AsyncOp<engine::Sprite>> spriteLoader_;
};

}  // namespace pruxa
