#pragma once
#include "game/economy/InventoryIds.h"
#include "game/ui/UiController.h"

namespace pruxa {

// Base of the offers of one item for one rewarded video: opening keeps the item, the action that runs when the
// offer closes and whether it is a campaign bonus offer. The look and buttons come with each offer.
class ItemOfferUiController : public UiController {
 public:
  ItemId itemId = ItemId::EMPTY;
  Action hide;
  bool bonusOffer = false;

 protected:
  void Open(ItemId shopItemId, Action onHide, bool isBonusOffer) {
    itemId = shopItemId;
    hide = std::move(onHide);
    bonusOffer = isBonusOffer;
    UiController::Show();
  }
};

}  // namespace pruxa
