#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/base/ChoiceUiController.h"

namespace pruxa {

// The fashion-week fail screen: the same city again, or back to the normal levels.
class FashionWeekFailUiController : public ChoiceUiController {
  ENGINE_TYPE(FashionWeekFailUiController)
 public:
  using UiController::Show;
  void Show(Action onContinue, Action onLose) {
    Open(nullptr, std::move(onContinue), std::move(onLose));
  }
};

}  // namespace pruxa
