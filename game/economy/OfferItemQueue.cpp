/*
 * Holds the candidate item ids of an offer and the level period that carries it, both read from
 * remote settings. Initialize fills the two and can be run again, since it clears the list first.
 * Next prunes the stored list against the inventory and the unlock queue on each call, so its
 * answer fits the state at that moment; IsOnPeriod looks at the period alone.
 */
#include "game/economy/OfferItemQueue.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Enum.h"
#include "engine/core/World.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RewardedDataStore.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

void OfferItemQueue::Initialize(RemoteKey orderKey, float defaultOrder, RemoteKey itemsKey, const char* defaultItems) {
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  LoopLevelCount = remote.GetRemoteIntWithKey(orderKey, static_cast<int>(defaultOrder), true);
  std::stringstream list(remote.GetRemoteWithKey(itemsKey, defaultItems, true));
  Items.clear();
  for (std::string piece; std::getline(list, piece, ',');) {
    // Text that starts with no number, or one too large for int, makes stoi throw; the catch drops
    // that piece and the loop goes on.
    try {
      const auto id = static_cast<ItemId>(std::stoi(piece));
      if (engine::EnumIsDefined(id)) Items.push_back(id);
    } catch (const std::exception&) {
    }
  }
  initialized_ = true;
}

ItemId OfferItemQueue::Next() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  const RewardedDataStore* unlockQueue = engine::FindObjectOfType<RewardedDataStore>(true);
  // The pruning is permanent: without an inventory each id counts as missing, and the list stays
  // empty until Initialize fills it again.
  std::erase_if(Items, [&](ItemId id) {
    const ItemSerializable* item = inventory ? inventory->GetItem(id) : nullptr;
    return !item || !item->IsItemLocked() || (unlockQueue && unlockQueue->IsItemRewarded(id));
  });
  return Items.empty() ? ItemId::EMPTY : Items.front();
}

bool OfferItemQueue::IsOnPeriod(int levelNumber) const {
  if (LoopLevelCount == 0) return false;
  return LoopLevelCount == -1 || (LoopLevelCount > 0 && levelNumber % LoopLevelCount == 0);
}

void OfferItemQueue::Remove(ItemId item) { std::erase(Items, item); }

}  // namespace pruxa
