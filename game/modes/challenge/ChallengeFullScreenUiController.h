#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/modes/challenge/ChallengeScroller.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The challenge list over whatever is on screen: the main menu and the progress bar stay as they are.
class ChallengeFullScreenUiController : public UiController {
  ENGINE_TYPE(ChallengeFullScreenUiController)
 public:
  using UiController::Show;
  engine::Ref<ChallengeScroller> Scroller;
  void Show(int challengeLevelIndex);
};

}  // namespace pruxa
