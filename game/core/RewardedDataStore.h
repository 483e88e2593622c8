#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// One entry of the level-progress unlock queue: the item and how many levels fill its bar.
struct RewardedItem {
  ItemId itemId = ItemId::EMPTY;
  int levelCount = 0;
};
struct RewardedList {
  std::vector<RewardedItem> Items;
};

// The level-progress unlock queue. Its remote order and progress points come with the queue; until then the
// built-in queue is the played one.
class RewardedDataStore : public engine::Component {
  ENGINE_TYPE(RewardedDataStore)
 public:
  void Initialize(const RewardedList& rewardedList) { remoteRewardedList_ = rewardedList; }
  const RewardedList& GetRemoteRewardedList() const { return remoteRewardedList_; }
  // The queue's offers and progress points come with the queue: until then no item is ready and no unlock is
  // in progress.
  bool IsRewardedReady() const { return false; }
  ItemId GetItemId() const {
    return remoteRewardedList_.Items.empty() ? ItemId::EMPTY : remoteRewardedList_.Items[0].itemId;
  }
  // Whether any queue entry unlocks that item.
  bool IsItemRewarded(ItemId id) const {
    for (const RewardedItem& item : remoteRewardedList_.Items)
      if (item.itemId == id) return true;
    return false;
  }
  void SetRewardedItemAsShown() {}
  void IncreaseActiveRewardedIndex() { ++activeIndex_; }
  int ActiveIndex() const { return activeIndex_; }
  float GetProgressionBase() const { return 0; }
  float GetProgressionEnd() const { return -1; }

 private:
  RewardedList remoteRewardedList_;
  int activeIndex_ = 0;
};

}  // namespace pruxa
