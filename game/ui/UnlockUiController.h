#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The item-unlock screen for the head of the unlock queue.
class UnlockUiController : public UiController {
  ENGINE_TYPE(UnlockUiController)
 public:
  using UiController::Show;
  void Show(ItemId unlockItemId, Action onComplete, bool isBonusOffer) {
    itemId = unlockItemId;
    complete = std::move(onComplete);
    bonusOffer = isBonusOffer;
    UiController::Show();
  }
  ItemId itemId = ItemId::EMPTY;
  Action complete;
  bool bonusOffer = false;
};

}  // namespace pruxa
