#include "game/modes/ChallengeManager.h"

#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void ChallengeManager::Awake() { ClaimInstance(this, Instance); }

bool ChallengeManager::IsActive() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHALLENGE_ENABLED, false, true);
}

bool ChallengeManager::IsDifficultySystemActive() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHALLENGE_DIFFICULTY_SYSTEM_ENABLED, false, true);
}

void ChallengeManager::LoadInitialData() {
  if (!IsActive()) {
    engine::Log::Info("Challenge manager deactive, returning.");
    return;
  }
  LoadKind("ChallengeIndex", "ChallengeProgress", {9, 16, 24, 32, 42, 52, 62}, {0, 1, 2, 3, 4, 5, 6},
           RemoteKey::CHALLENGE_LEVEL_ORDER, RemoteKey::CHALLENGE_LEVEL_UNLOCK_LIST);
}

}  // namespace pruxa
