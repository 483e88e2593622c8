/*
 * Queues the rate popup when a level is initialized and the schedule says it is due. Awake reads
 * the on/off flag and the schedule from remote config, and the level event then drives the check.
 * A stored flag ends the prompts for good once the player counts as rated.
 */
#include "game/services/StoreReviewManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/popups/RateUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void StoreReviewManager::Awake() {
  // A component that fails to claim the instance leaves before reading the config.
  if (!ClaimInstance(this, Instance)) return;
  RemoteConfigUtility& remote = RemoteConfigUtility::GetInstance();
  RatePopupEnabled = remote.GetRemoteWithKey(RemoteKey::RATE_POPUP_ENABLED, false, true);
  schedule_.Parse(remote.GetRemoteWithKey(RemoteKey::RATE_POPUP_FREQUENCY, std::string(PopupSchedule::kDefaultData), true));
}

void StoreReviewManager::OnEnable() {
  // Paired with the Clear in OnDisable, so a disabled component receives no level events.
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &StoreReviewManager::CheckDisplayRatePopup);
}

void StoreReviewManager::OnDisable() {
  subscriptions_.Clear();
}

void StoreReviewManager::CheckDisplayRatePopup() {
  if (!RatePopupEnabled || UserHasRated() || !ShouldShowRatePopup()) return;
  // ShouldShowRatePopup returned true, which proves that a GameManager exists, so it can be
  // dereferenced here. Recording the level gives the schedule the point of the last showing.
  schedule_.LastLevelShown = GameManager::Instance->GetLevelPlusOne();
  if (RateUiController* popup = UiLocator::GetUi<RateUiController>()) PopupManager::AddToQueue(*popup);
}

bool StoreReviewManager::UserHasRated() const { return engine::PlayerPrefs::GetInt(RATE_KEY, 0) == 1; }

bool StoreReviewManager::ShouldShowRatePopup() const {
  GameManager* game = GameManager::Instance.Get();
  return game && schedule_.IsDue(game->GetLevelPlusOne(), game->IsCustomEventLevel());
}

void StoreReviewManager::SetUserRated() { engine::PlayerPrefs::SetInt(RATE_KEY, 1); }

void StoreReviewManager::ShowRateApp() {
  // Level 1 is reported when there is no GameManager.
  EventUtility::Event(EventName::RATE_NATIVE_SHOWN, GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1);
  // The player counts as rated from this call on, whatever they do next, so the popup is not
  // queued again.
  SetUserRated();
}

}  // namespace pruxa
