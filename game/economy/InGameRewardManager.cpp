#include "game/economy/InGameRewardManager.h"

#include "game/core/SceneSingleton.h"

namespace pruxa {

void InGameRewardManager::Awake() { ClaimInstance(this, Instance); }

bool InGameRewardManager::IsLevelInGameRewarded(int) const { return false; }

}  // namespace pruxa
