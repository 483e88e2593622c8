#include "game/services/StoreReviewManager.h"

#include "game/core/SceneSingleton.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

void StoreReviewManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  RatePopupEnabled = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::RATE_POPUP_ENABLED, false, true);
}

void StoreReviewManager::ShowRateApp() {
  EventUtility::Event(EventName::RATE_NATIVE_SHOWN, GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1);
  engine::PlayerPrefs::SetInt("STORE_RATED", 1);
}

}  // namespace pruxa
