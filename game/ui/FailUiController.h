#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The fail screen: try again rebuilds the level; skip after an ad runs the success action.
class FailUiController : public UiController {
  ENGINE_TYPE(FailUiController)
 public:
  using UiController::Show;
  void Show(Action onSuccess) {
    success = std::move(onSuccess);
    UiController::Show();
  }
  Action success;
};

}  // namespace pruxa
