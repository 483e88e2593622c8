#include "game/economy/CollectableOfferManager.h"

#include "game/core/SceneSingleton.h"

namespace pruxa {

void CollectableOfferManager::Awake() { ClaimInstance(this, Instance); }

bool CollectableOfferManager::IsLevelJewelRewarded(int) const { return false; }

}  // namespace pruxa
