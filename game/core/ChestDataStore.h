#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

class RewardedDataStore;

// The chest rooms' rotation: which opening holds the best prize (a rotating order of openings) and which locked
// item is that prize (a remote list walked by a saved position). Both positions outlive the launch.
class ChestDataStore : public engine::Component {
  ENGINE_TYPE(ChestDataStore)
 public:
  static constexpr const char* RemoteIndexPref = "RemoteIndexData";
  static constexpr const char* ChestIndexPref = "ChestIndexData";
  static constexpr const char* OpenedChestCountPref = "OpenedChestCount";
  static constexpr const char* DefaultChestItems = "20,14,24,19,23,26,27,22,21,25,11,15,10,17,12,16";

  // The default order of openings (counted from 1) holding the prize; the first three need no key ad.
  std::vector<int> liveChestIndexes = {2, 3, 1};
  // The level-progress unlock queue, whose items are never chest prizes; the game manager's when unset.
  engine::Ref<pruxa::RewardedDataStore> rewardedDataStore;

  void Initialize();
  // The opening that holds this room's prize, -1 without an order; rotates the order and saves it.
  int GetChestIndex();
  // This room's prize: the candidate at the saved position that is locked and not queued, or EMPTY.
  ItemId GetShopItemId();
  void OnItemTaken();
  void OnItemNotTaken();

  const std::vector<ItemId>& ChestItems() const { return chestItems_; }
  int CurrentChestIndex() const { return currentChestIndex_; }

 private:
  void ReadRemoteIndexes();
  void SetupRotation();
  void ReadChestItems();
  bool IsQueued(ItemId id) const;
  size_t Position() const;

  std::vector<int> remoteChestIndexes_;
  std::vector<ItemId> chestItems_;
  int currentChestIndex_ = 0;
  bool isDataChanged_ = false;
};

}  // namespace pruxa
