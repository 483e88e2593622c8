#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AsyncOp.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/economy/Cost.h"
#include "game/economy/InventoryDataSo.h"
#include "game/economy/InventoryRecords.h"
#include "game/economy/RemoteInventory.h"

namespace pruxa {

class InventoryManager;

// One runtime item: its catalogue entry, its saved record and its definition. Operations write the record
// only when asked to (`updateItem`), then raise OnItemChanged.
class ItemSerializable {
 public:
  static constexpr const char* kTag = "[ITEM_S] ";

  engine::Event<ItemSerializable&> OnItemChanged;

  ItemSerializable(RemoteItemSerializable remote, ItemProgressPref pref, ItemSo so, InventoryManager& manager);
  ItemSerializable(const ItemSerializable&) = delete;
  ItemSerializable& operator=(const ItemSerializable&) = delete;

  ItemId GetItemId() const { return remote_.itemId; }
  ItemType GetItemType() const { return itemSo_.itemType; }
  Cost& GetCost() { return remote_.itemCost; }
  const Cost& GetCost() const { return remote_.itemCost; }
  int GetItemOrderNum() const { return remote_.itemOrderNum; }
  AudioType GetMusicId() const { return itemSo_.musicId; }
  std::string GetItemName() const;
  bool IsOfferType(OfferType type) const;
  RareType GetRareType() const { return remote_.rareType; }
  bool IsItemLocked() const { return pref_.isLocked; }
  int GetCurrentAdCount() const { return pref_.currentAdCount; }
  double GetUnlockedTimestamp() const { return pref_.unlockedTimestamp; }
  // The owning model of a skin or pet; Empty for every other type.
  ModelId GetConnectedModel() const;
  const std::vector<ItemId>& GetConnectedItemsList() const { return itemSo_.connectedItems; }
  bool IsEnableOnNotSeperated() const { return itemSo_.isExistOnNotSperated; }
  const ItemProgressPref& GetProgressPref() const { return pref_; }
  ItemSo& GetItemSo() { return itemSo_; }

  // Always true; the first stamped unlock keeps its time.
  bool Unlock(bool updateItem, bool sendEvent, bool timeStamp, int gemCostOverride);
  void IncrementAdCount(bool updateItem);
  void SetAdCount(int count, bool updateItem);
  // Wears the item on its model (a skin on the model that lists it, switching model when needed).
  bool SelectItem(bool updateItem, bool sendEvent);
  bool UnlockAndSelectItem(bool updateItem, int gemCostOverride);

  engine::Subscription AddListener(std::function<void(ItemSerializable&)> action) { return OnItemChanged.Add(std::move(action)); }
  void RemoveListener(engine::Subscription s) { OnItemChanged.Remove(s); }
  void RemoveAllListeners() { OnItemChanged.Clear(); }
  void Refresh() { OnItemChanged.Raise(*this); }

  // The picture's load, started on first request and kept until ReleaseMemory.
  engine::AsyncOp<engine::Sprite>& GetSpriteLoader();
  void ReleaseMemory();
  bool HasSpriteLoader() const { return spriteLoader_.has_value(); }

  void OnItemUpdate(bool updateItem);

 private:
  RemoteItemSerializable remote_;
  ItemProgressPref pref_;
  ItemSo itemSo_;
  InventoryManager* manager_;  // the owner of this record
  std::optional<engine::AsyncOp<engine::Sprite>> spriteLoader_;
};

}  // namespace pruxa
