/*
 * Carries the gem multiplier from the podium steps to the end of the level and tells whether the
 * new podium applies. Each step overwrites the value, level initialization puts it back to 1, and
 * CompleteLevel hands it to GameManager. The remote switch is copied into a static in Awake, so
 * IsNewPodium answers false until that has run.
 */
#include "game/gameplay/finish/FinishManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/text/Format.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

bool FinishManager::NewPodiumEnabled = false;

namespace {
// The switch is static and outlives any one manager, so it has its own reset to false.
const engine::StaticReset kReset([] { FinishManager::NewPodiumEnabled = false; });
}

bool FinishManager::IsNewPodium() {
  if (!NewPodiumEnabled) return false;
  GameManager* game = GameManager::Instance.Get();
  // With no GameManager there is no level kind to rule the podium out, and the switch alone
  // decides.
  return !game || (!game->IsChallengeLevel() && !game->IsFashionWeekLevel() && !game->IsEndlessMode());
}

void FinishManager::Awake() {
  if (!ClaimInstance(this, Instance)) return;
  NewPodiumEnabled = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::NEW_PODIUM_ENABLED, false, true);
}

void FinishManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &FinishManager::ResetMultiplier);
}
void FinishManager::OnDisable() { subscriptions_.Clear(); }

void FinishManager::UpdateMultiplier(int multiplier) {
  GameManager* game = GameManager::Instance.Get();
  // Fashion-week levels ignore the steps, so the multiplier stays at the 1 set by the level's
  // reset.
  if (game && game->IsFashionWeekLevel()) return;
  // Only a top bar the level already shows animates; a missing one is skipped quietly.
  UiLocator::HideUi<TopBarUiController>([multiplier](TopBarUiController& bar) { bar.InGamePlayerGemAnim(multiplier); });
  UiLocator::HideUi<TopBarUiController>([multiplier](TopBarUiController& bar) { bar.InGamePetGemAnim(multiplier); });
  multiplier_ = multiplier;
}

void FinishManager::CompleteLevel() {
  GameManager* game = GameManager::Instance.Get();
  // The walk timer, a tap and a failed step past the finish line can all lead here, so the playing
  // state is tested here and not in the callers.
  if (!game || !game->IsPlaying) return;
  engine::Log::Info(engine::Format("Finish x{0}", multiplier_));
  EventUtility::Event(EventName::PODIUM_MULTIPLIER, game->GetLevel() + 1,
                      Params::New().Set("multiplier", multiplier_));
  game->CompleteLevel(multiplier_);
}

}  // namespace pruxa
