#include "game/modes/FashionLeagueManager.h"

#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void FashionLeagueManager::Awake() { ClaimInstance(this, Instance); }

bool FashionLeagueManager::IsActive() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::FASHION_LEAGUE_ENABLED, false, true);
}

int FashionLeagueManager::GetFirstUnlockLevel() const {
  if (!IsActive()) return -1;
  return static_cast<int>(
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::FASHION_LEAGUE_UNLOCK_LEVEL, 0.0f, true));
}

}  // namespace pruxa
