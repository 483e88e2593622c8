#pragma once
#include <string>
#include <vector>

#include "game/core/RemoteKey.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// The candidate items of one in-level offer and the period of the levels that carry it.
class OfferItemQueue {
 public:
  // Period: every N-th level carries the offer; -1 every level, 0 none.
  int LoopLevelCount = 0;
  std::vector<ItemId> Items;

  // Reads the period and the ','-separated item numbers from the remote settings; unknown numbers are skipped.
  void Initialize(RemoteKey orderKey, float defaultOrder, RemoteKey itemsKey, const char* defaultItems);
  bool Initialized() const { return initialized_; }
  // The head that can still be offered: items already unlocked, or granted by the unlock queue, are dropped.
  ItemId Next();
  // Whether the 1-based level number falls on the period.
  bool IsOnPeriod(int levelNumber) const;
  void Remove(ItemId item);

 private:
  bool initialized_ = false;
};

}  // namespace pruxa
