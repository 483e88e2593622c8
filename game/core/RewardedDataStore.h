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

 private:
  RewardedList remoteRewardedList_;
};

}  // namespace pruxa
