/*
 * Offers a rewarded ad to continue a failed fashion week run, or a delayed button to give it up.
 * Show stores both outcomes and hides the lose button, which a routine brings back after
 * _loseItDelay. Each way out stops the fashion week sound, runs its own action and then hides the
 * screen, leaving the other action unused.
 */
#include "game/ui/levelend/FashionWeekFailUiController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"

namespace pruxa {

namespace {
// The level plus one for the events, or 0 without a game manager.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 0; }
}  // namespace

void FashionWeekFailUiController::Show(Action onContinue, Action onLose) {
  SetButtonsInteractable(true);
  _onContinue = std::move(onContinue);
  _onLose = std::move(onLose);
  if (TryAgainButton) {
    TryAgainButton->onClick.Clear();
    TryAgainButton->onClick.Add([this] { OnTryAgain(); });
  }
  if (LoseButton) {
    LoseButton->onClick.Clear();
    LoseButton->onClick.Add([this] { OnLose(); });
    LoseButton->gameObject()->SetActive(false);
  }
  // The wait is started from the callback given to the base Show, not right away, so the delay
  // counts from that point.
  UiController::Show([this] { StartRoutine(ShowLoseItButton()); });
}

engine::Routine FashionWeekFailUiController::ShowLoseItButton() {
  co_await engine::Wait::Seconds(_loseItDelay);
  if (LoseButton) LoseButton->gameObject()->SetActive(true);
}

void FashionWeekFailUiController::SetButtonsInteractable(bool state) {
  for (engine::Button* button : {TryAgainButton.Get(), LoseButton.Get()})
    if (button) button->SetInteractable(state);
}

void FashionWeekFailUiController::OnTryAgain() {
  Quilm::Event("fashion_week_try_again_accepted", LevelPlusOne());
  Audio::Play(AudioType::Button);
  const engine::Ref<FashionWeekFailUiController> self = this;
  // One handler serves three of the ad's callbacks: in each, the player gets both buttons back and
  // can choose again.
  auto again = [this, self] { if (self) SetButtonsInteractable(true); };
  const bool sent = Ads::ShowRewarded(
      RewardType::FashionWeekFail, [this, self] { if (self) SetButtonsInteractable(false); }, again, again, again,
      [this, self] { if (self) ClaimButtonActions(); });
  // A request that wasn't sent leaves the player on this screen, so the buttons must be usable.
  if (!sent) SetButtonsInteractable(true);
}

void FashionWeekFailUiController::ClaimButtonActions() {
  Audio::Stop(AudioType::FashionWeek);
  // The action runs from a local, so a callback that sets a new _onContinue doesn't destroy the
  // function being run.
  Action next = std::move(_onContinue);
  if (next) next();
  Hide();
}

void FashionWeekFailUiController::OnLose() {
  Quilm::Event("fashion_week_try_again_rejected", LevelPlusOne());
  Audio::Play(AudioType::Button);
  LoseButtonActions();
}

// Mirrors ClaimButtonActions with the other action; here too Hide comes after the callback, so the
// callback runs before the screen is told to close.
void FashionWeekFailUiController::LoseButtonActions() {
  Audio::Stop(AudioType::FashionWeek);
  Action lose = std::move(_onLose);
  if (lose) lose();
  Hide();
}

}  // namespace pruxa
