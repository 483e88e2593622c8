#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/ItemOfferUiController.h"

namespace pruxa {

// The heel offer: the offered heels for one rewarded video; `onHide` runs when it closes.
class CollectableOfferUiController : public ItemOfferUiController {
  ENGINE_TYPE(CollectableOfferUiController)
 public:
  using UiController::Show;
  void Show(ItemId shopItemId, Action onHide, bool isBonusLevel) { Open(shopItemId, std::move(onHide), isBonusLevel); }
};

}  // namespace pruxa
