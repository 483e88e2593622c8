#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/ChoiceUiController.h"

namespace pruxa {

// The second-chance screen of a challenge: continue from the checkpoint or lose.
class SecondChanceUiController : public ChoiceUiController {
  ENGINE_TYPE(SecondChanceUiController)
 public:
  using UiController::Show;
  void Show(Action onContinue, Action onLose) {
    Open(nullptr, std::move(onContinue), std::move(onLose));
  }
};

}  // namespace pruxa
