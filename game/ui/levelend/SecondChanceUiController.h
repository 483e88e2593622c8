#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/base/ChoiceUiController.h"

namespace pruxa {

// The second-chance screen of a challenge: continue from the checkpoint after an ad, or lose. The countdown
// keeps running during the ad; if it ends then, losing waits for the ad's outcome. Exactly one exit runs.
class SecondChanceUiController : public ChoiceUiController {
  ENGINE_TYPE(SecondChanceUiController)
 public:
  using UiController::Show;
  void Awake() override;
  void Update() override;
  void Show(Action onContinue, Action onLose);
  void OnContinue();
  void OnLose();

  engine::Ref<engine::Button> ContinueButton, LoseButton;
  engine::Ref<engine::Image> CountdownFill;

  float ChanceTime() const { return chanceTime_; }
  // Seconds left, or a negative value when no countdown runs.
  float Remaining() const { return remaining_; }

 private:
  void Exit(bool continued);

  float chanceTime_ = 7, remaining_ = -1;
  bool adRunning_ = false, countdownEnded_ = false, exited_ = true;
};

}  // namespace pruxa
