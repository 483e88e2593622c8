/*
 * Runs the challenge events on top of the shared custom event manager. LoadInitialData reads the
 * price table before loading the records, and LoadProgressData then gives each record its cost and
 * reward by position. Offers are looked up by level and become active only if the entry can be
 * paid.
 */
#include "game/modes/ChallengeManager.h"

#include "engine/core/Log.h"
#include "game/core/GemManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

void ChallengeManager::Awake() { ClaimInstanceLoudly(this, Instance); }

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
  // The table must be filled before the records load, because their prices are taken from it.
  _challengeCostAndRewardDictionary = ChallengeDataStore().InitializeChallengeCostAndRewarded();
  LoadKind("ChallengeIndex", "ChallengeProgress", {9, 16, 24, 32, 42, 52, 62}, {0, 1, 2, 3, 4, 5, 6},
           RemoteKey::CHALLENGE_LEVEL_ORDER, RemoteKey::CHALLENGE_LEVEL_UNLOCK_LIST);
}

void ChallengeManager::LoadProgressData() {
  CustomEventManager::LoadProgressData();
  const size_t pairs = _challengeCostAndRewardDictionary.Size();
  // An empty table skips the loop, which also keeps the modulo below from dividing by zero. The
  // static cast relies on MakeProgress creating ChallengeProgress records.
  for (size_t i = 0; i < CustomEventProgressList.size() && pairs > 0; ++i) {
    auto* record = static_cast<ChallengeProgress*>(CustomEventProgressList[i].get());
    // Prices repeat once the table runs out: with seven pairs, record 7 takes pair 0 again.
    const auto& [cost, reward] = *(_challengeCostAndRewardDictionary.begin() + static_cast<std::ptrdiff_t>(i % pairs));
    record->Cost = cost;
    record->Reward = reward;
  }
  // Saving here must not overwrite the saved current index with the one not read yet.
  index_ = VurnPrefAdapter::GetInt(CustomEventPrefName, 0);
  SaveData();
}

ChallengeProgress* ChallengeManager::GetChallengeDataWithLevel(int level) {
  if (!IsActive()) return nullptr;
  _isRequiredChallengeLevel = false;
  auto* record = dynamic_cast<ChallengeProgress*>(FirstNotStartedAt(level));
  if (!record) return nullptr;
  const bool withAd = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHALLENGE_ENTRY_WITH_AD, false, true);
  // When entry by ad is enabled the gem count is not checked. Nothing is deducted here; the count
  // is only compared.
  if (!withAd && GemManager::GetGemCount() < record->Cost) {
    engine::Log::Info("CHALLENGE_OFFER_INFO: Not enough gem amount");
    return nullptr;
  }
  SetChallengeData(record);
  _isRequiredChallengeLevel = true;
  return record;
}

int ChallengeManager::GetFirstUnlockLevel() const {
  const std::vector<int>& list = RemoteCustomEventUnlockLevelList.empty() ? OriginalLevelUnlockList : RemoteCustomEventUnlockLevelList;
  // The lists hold zero-based indices, so a first entry of 9 is returned as 10.
  return list.empty() ? -1 : list.front() + 1;
}

}  // namespace pruxa
