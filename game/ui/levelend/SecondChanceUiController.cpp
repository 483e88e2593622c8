/*
 * Runs a timed choice between two callbacks, with a rewarded ad in front of the first. Show arms
 * the buttons and stores the callbacks, but the countdown starts only in the callback handed to
 * UiController::Show, and Update then drains it. Three flags order presses, timer and ad:
 * adRunning_ blocks both handlers, countdownEnded_ remembers a timeout during the ad, and exited_
 * lets Exit through once per Show.
 */
#include "game/ui/levelend/SecondChanceUiController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"

namespace pruxa {

namespace {
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 0; }
void PlayButton() {
  Audio::Play(AudioType::Button);
}
}  // namespace

void SecondChanceUiController::Awake() {
  ChoiceUiController::Awake();
  chanceTime_ = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::SECOND_CHANCE_TIME, 7.0f, false);
  // The negated test also catches NaN, which a plain <= 0 would let through.
  if (!(chanceTime_ > 0)) chanceTime_ = 7;  // a zero or negative time would end the screen before it is seen
}

void SecondChanceUiController::Show(Action onContinue, Action onLose) {
  for (auto* button : {ContinueButton.Get(), LoseButton.Get()})
    if (button) button->SetInteractable(true);
  exited_ = false;
  adRunning_ = countdownEnded_ = false;
  remaining_ = -1;
  if (ContinueButton) {
    ContinueButton->onClick.Clear();
    ContinueButton->onClick.Add([this] { OnContinue(); });
  }
  if (LoseButton) {
    LoseButton->onClick.Clear();
    LoseButton->onClick.Add([this] { OnLose(); });
  }
  if (CountdownFill) CountdownFill->SetFillAmount(1);
  record = nullptr;
  accept = std::move(onContinue);
  reject = std::move(onLose);
  UiController::Show([this] {
    // A button may already have closed the screen by now; the check keeps a finished screen from
    // starting a countdown.
    if (!exited_) remaining_ = chanceTime_;
  });
}

void SecondChanceUiController::Update() {
  if (remaining_ < 0) return;
  remaining_ = std::max(0.0f, remaining_ - engine::Time::DeltaTime());
  if (CountdownFill) CountdownFill->SetFillAmount(remaining_ / chanceTime_);
  if (remaining_ > 0) return;
  // Going back to -1 makes the timeout fire once, since the next Update returns at its first test.
  remaining_ = -1;
  countdownEnded_ = true;
  if (!adRunning_) OnLose();
}

void SecondChanceUiController::OnContinue() {
  if (exited_ || adRunning_) return;
  Quilm::Event("challenge_second_chance_accept", LevelPlusOne());
  PlayButton();
  // Raised before the request, so a callback that runs inside the call can still lower it.
  adRunning_ = true;
  const engine::Ref<SecondChanceUiController> self = this;
  auto failed = [this, self] {
    if (!self) return;  // the screen went away while the ad ran
    adRunning_ = false;
    // The flag is lowered first because OnLose returns while adRunning_ is set.
    if (countdownEnded_) OnLose();
  };
  const bool requested = Ads::ShowRewarded(RewardType::SecondChance, nullptr, failed, [this, self] {
    if (!self) return;  // the screen went away while the ad ran
    adRunning_ = false;
    Exit(true);
  });
  if (!requested) adRunning_ = false;
}

void SecondChanceUiController::OnLose() {
  if (exited_ || adRunning_) return;
  Quilm::Event("challenge_second_chance_reject", LevelPlusOne());
  PlayButton();
  Exit(false);
}

void SecondChanceUiController::Exit(bool continued) {
  if (exited_) return;
  exited_ = true;
  remaining_ = -1;
  Action action = std::exchange(continued ? accept : reject, nullptr);
  accept = reject = nullptr;
  if (action) action();
  Hide();
}

}  // namespace pruxa
