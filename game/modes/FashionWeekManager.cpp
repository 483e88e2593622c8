#include "game/modes/FashionWeekManager.h"

#include "engine/core/Log.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void FashionWeekManager::Awake() { ClaimInstance(this, Instance); }

bool FashionWeekManager::IsActive() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::FASHION_WEEK_ENABLED, true, true);
}

void FashionWeekManager::LoadInitialData() {
  if (!IsActive()) {
    engine::Log::Info("Fashion week deactivate, returning.");
    return;
  }
  LoadKind("FashionWeekIndex", "FashionWeekProgress", {8, 16, 28, 38, 46, 56, 64, 74}, {0, 1, 2, 3, 4, 5, 6, 7},
           RemoteKey::FASHION_WEEK_LEVEL_ORDER, RemoteKey::FASHION_WEEK_LEVEL_UNLOCK_LIST);
}

std::shared_ptr<CustomEventProgress> FashionWeekManager::MakeProgress(const CustomEventSo& so) {
  auto record = std::make_shared<FashionWeekProgress>();
  if (auto* fw = dynamic_cast<const FashionWeekSo*>(&so)) record->City = fw->City;
  return record;
}

FashionWeekProgress* FashionWeekManager::GetFashionWeekWithLevel(int level) {
  if (!IsActive()) return nullptr;
  auto* record = dynamic_cast<FashionWeekProgress*>(FirstNotStartedAt(level));
  if (record) SetChallengeData(record);
  return record;
}

}  // namespace pruxa
