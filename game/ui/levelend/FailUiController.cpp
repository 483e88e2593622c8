/*
 * Offers two ways on from a failed level. Show stores the success action and wires both buttons
 * afresh. OnTryAgain closes the screen and restarts the level without running that action, while
 * OnSkip runs it only once the rewarded ad reports back to a screen that is still shown.
 */
#include "game/ui/levelend/FailUiController.h"

#include "game/core/GameManager.h"
#include "game/core/Params.h"
#include "game/core/Quilm.h"
#include "game/core/QuilmCore.h"
#include "game/services/Ads.h"
#include "game/services/AdUtility.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"

namespace pruxa {

namespace {
void PlayButton() {
  Audio::Play(AudioType::Button);
}
}  // namespace

void FailUiController::Show(Action onSuccess) {
  success = std::move(onSuccess);
  if (TryAgainButton) {
    TryAgainButton->onClick.Clear();
    TryAgainButton->onClick.Add([this] { OnTryAgain(); });
    // The false call goes first so that the button is left in the state asked for by the true one.
    OpenButtonWithFade(*TryAgainButton.Get(), false);
    OpenButtonWithFade(*TryAgainButton.Get(), true);
    TryAgainButton->SetInteractable(true);
  }
  if (SkipButton) {
    SkipButton->onClick.Clear();
    SkipButton->onClick.Add([this] { OnSkip(); });
    SkipButton->SetInteractable(true);
  }
  UiController::Show();
}

void FailUiController::OnTryAgain() {
  PlayButton();
  SetButtonInteractable(false);
  if (TryAgainButton) OpenButtonWithFade(*TryAgainButton.Get(), false);
  TapticVurn::Light();
  Hide();
  GameManager* game = GameManager::Instance.Get();
  // Without a game manager the screen is still hidden, but there is no restart, event or
  // interstitial.
  if (!game) return;
  game->RestartLevel();
  Params params = Params::New().Set("is_remote_config", QuilmCore::IS_REMOTE_CONFIG);
  // The event carries the level plus one: GetLevel() of 4 is sent as 5.
  Quilm::Event("level_restart", game->GetLevel() + 1, &params);
  AdUtility::DisplayInterstitial();
}

void FailUiController::OnSkip() {
  PlayButton();
  // The ad can outlast this screen, so each callback checks self before it uses this.
  const engine::Ref<FailUiController> self = this;
  auto start = [this, self] { if (self) SetButtonInteractable(false); };
  auto again = [this, self] {
    if (!self) return;  // the screen went away while the ad ran
    if (IsShown()) SetButtonInteractable(true);
  };
  Ads::ShowRewarded(RewardType::SkipLevel, start, again, [this, self] {
    if (!self) return;  // the screen went away while the ad ran
    if (!IsShown()) return;  // a late report after the screen moved on
    if (GameManager::Instance) GameManager::Instance->LevelSkippedWithFail();
    Hide();
    // Hide has already run, so a screen opened by the action isn't affected by it. The exchange
    // empties success first, which keeps the action from running twice and lets it store a new
    // one.
    if (Action done = std::exchange(success, nullptr)) done();
  });
}

void FailUiController::SetButtonInteractable(bool state) {
  for (engine::Button* button : {TryAgainButton.Get(), SkipButton.Get()})
    if (button) button->SetInteractable(state);
}

}  // namespace pruxa
