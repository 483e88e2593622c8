#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/modes/challenge/ChallengeScroller.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The challenge list: the challenges as swiped pages, opened from the main menu or after a failed challenge,
// with a hide button back to the menu.
class ChallengeUiController : public UiController {
  ENGINE_TYPE(ChallengeUiController)
 public:
  using UiController::Show;
  engine::Ref<ChallengeScroller> Scroller;
  engine::Ref<engine::Button> HideButton;

  void OnEnable() override;
  void OnDisable() override;
  void Show(int challengeLevelIndex);
  void OnHide();

  int index = -1;  // the page it was opened at

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
