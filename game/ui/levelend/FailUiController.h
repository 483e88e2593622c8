#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The fail screen: try again rebuilds the level; skip after an ad runs the success action.
class FailUiController : public UiController {
  ENGINE_TYPE(FailUiController)
 public:
  using UiController::Show;
  void Show(Action onSuccess);
  void OnTryAgain();
  void OnSkip();
  // Both buttons; neither takes a press while the skip's ad runs.
  void SetButtonInteractable(bool state);

  engine::Ref<engine::Button> TryAgainButton, SkipButton;
  Action success;
};

}  // namespace pruxa
