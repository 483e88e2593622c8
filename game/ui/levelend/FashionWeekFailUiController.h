#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The fashion-week fail screen: the same city again through a rewarded video, or (a moment later) back to
// the normal levels.
class FashionWeekFailUiController : public UiController {
  ENGINE_TYPE(FashionWeekFailUiController)
 public:
  using UiController::Show;
  engine::Ref<engine::Button> TryAgainButton, LoseButton;
  float _loseItDelay = 2;

  void Show(Action onContinue, Action onLose);
  void ClaimButtonActions();
  void LoseButtonActions();
  void SetButtonsInteractable(bool state);
  engine::Routine ShowLoseItButton();

 private:
  void OnTryAgain();
  void OnLose();
  Action _onContinue, _onLose;
};

}  // namespace pruxa
