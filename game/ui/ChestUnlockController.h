#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/UiController.h"

namespace pruxa {

class CustomEventProgress;

// The chest room: three keys open chests; the best item may be taken or passed.
class ChestUnlockController : public UiController {
  ENGINE_TYPE(ChestUnlockController)
 public:
  using UiController::Show;
  void Show(Action onSuccess, int chestIndex, ItemId shopItemId, Action onItemTaken, Action onItemNotTaken,
            Action onReject) {
    success = std::move(onSuccess);
    index = chestIndex;
    itemId = shopItemId;
    taken = std::move(onItemTaken);
    notTaken = std::move(onItemNotTaken);
    reject = std::move(onReject);
    UiController::Show();
  }

  Action success, taken, notTaken, reject;
  int index = -1;
  ItemId itemId = ItemId::EMPTY;
};

}  // namespace pruxa
