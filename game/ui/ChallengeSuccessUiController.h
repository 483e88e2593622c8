/*
 * Keeps the challenge and the completion action handed to `Show`, then opens the screen through
 * the base class.
 */
#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The challenge-success screen.
class ChallengeSuccessUiController : public UiController {
  ENGINE_TYPE(ChallengeSuccessUiController)
 public:
  using UiController::Show;
  void Show(CustomEventProgress* challenge, Action onComplete) {
    record = challenge;
    complete = std::move(onComplete);
    UiController::Show();
  }
  // Null until the first `Show`; this class never deletes it.
  CustomEventProgress* record = nullptr;
  Action complete;
};

}  // namespace pruxa
