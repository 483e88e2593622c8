#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The challenge list.
class ChallengeUiController : public UiController {
  ENGINE_TYPE(ChallengeUiController)
 public:
  using UiController::Show;
  void Show(int challengeIndex) {
    index = challengeIndex;
    UiController::Show();
  }
  int index = -1;
};

}  // namespace pruxa
