#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/ItemOfferUiController.h"

namespace pruxa {

// The jewel offer: the offered accessory for one rewarded video; `onHide` runs when it closes.
class JewelOfferUIController : public ItemOfferUiController {
  ENGINE_TYPE(JewelOfferUIController)
 public:
  using UiController::Show;
  void Show(ItemId shopItemId, Action onHide, bool isBonusOffer) { Open(shopItemId, std::move(onHide), isBonusOffer); }
};

}  // namespace pruxa
