#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/UiController.h"

namespace pruxa {

// The models page (the shop), opened from the main menu. Its pages come with the shop; until then opening it
// only shows the screen.
class ModelsPageUiProvider : public UiController {
  ENGINE_TYPE(ModelsPageUiProvider)
 public:
  void ShowStandard() { UiController::Show(); }
};

}  // namespace pruxa
