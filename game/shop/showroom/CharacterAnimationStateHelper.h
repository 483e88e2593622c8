#pragma once
#include "game/economy/InventoryIds.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"

namespace pruxa {

// The showroom pose that previews an item of a type.
class CharacterAnimationStateHelper {
 public:
  static ShowRoomAnimationManager::RewardedAnimState GetAnimationState(ItemType type);
};

}  // namespace pruxa
