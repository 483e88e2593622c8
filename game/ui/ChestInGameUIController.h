/*
 * Counts how often the key counter is shown, on top of the base class's own show.
 */
#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The in-level key counter.
class ChestInGameUIController : public UiController {
  ENGINE_TYPE(ChestInGameUIController)
 public:
  void Show() override {
    // Counts calls, not changes of state: two shows in a row give 2.
    ++shownCount;
    UiController::Show();
  }
  int shownCount = 0;
};

}  // namespace pruxa
