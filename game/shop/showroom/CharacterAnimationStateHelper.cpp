/*
 * Maps an item type to the showroom pose that shows it off; the four accessory types share the
 * Jewel pose, and types without a case of their own fall back to Idle.
 */
#include "game/shop/showroom/CharacterAnimationStateHelper.h"

namespace pruxa {

ShowRoomAnimationManager::RewardedAnimState CharacterAnimationStateHelper::GetAnimationState(ItemType type) {
  using S = ShowRoomAnimationManager::RewardedAnimState;
  switch (type) {
    case ItemType::SKIN: return S::Body;
    case ItemType::HEELS: return S::Shoe;
    case ItemType::BRACELETS:
    case ItemType::HATS:
    case ItemType::BAGS:
    case ItemType::NECKLACE: return S::Jewel;
    case ItemType::EMPTY: return S::Empty;
    default: return S::Idle;  // pets, hair, the room
  }
}

}  // namespace pruxa
