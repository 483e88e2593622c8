#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Transaction.h"
#include "game/economy/directsales/DSAnimationController.h"
#include "game/economy/directsales/DSControllerTester.h"
#include "game/economy/directsales/DSObjectGroupController.h"
#include "game/economy/directsales/DSSpriteController.h"
#include "game/economy/InventoryIds.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// Base of the heel and jewel offers: one item for one rewarded video, the unlock button at the end of the
// fade-in and the lose button `_loseItDelay` later; `_onHide` runs when the offer closes.
class ItemOfferUiController : public UiController {
 public:
  // Editor data.
  engine::Ref<engine::Button> UnlockButton, LoseButton;
  engine::Ref<engine::Text> UnlockButtonText;
  engine::Ref<engine::Image> TopBackgroundImage, BottomBackgroundImage, BottomBackgroundImage2, TopBackgroundImage2;
  engine::Ref<engine::Transform> Glow;  // may be empty
  // The offered item's picture, until the showroom renders the item itself; may be empty.
  engine::Ref<engine::Image> ItemPicture;
  // The campaign skin: the top sprite, the screen-wide applier, the swaying decorations and their groups.
  engine::Ref<DSSpriteController> DSTopSpriteController;
  engine::Ref<pruxa::DSControllerTester> DsControllerTester;
  engine::Ref<DSAnimationController> DSMovableBackground;
  engine::Ref<pruxa::DSObjectGroupController> DsObjectGroupController;
  float _loseItDelay = 2;

  void OnEnable() override;
  void OnDisable() override;
  void OnUnlock(ItemId shopItemId);
  virtual void OnLose() = 0;
  bool IsBonusOffer() const { return _isBonusOffer; }
  ItemId ShownItem() const { return shopItemId_; }

 protected:
  // Everything shared by both offers from the unlock button's binding to the fade-in and its sounds.
  void Reveal(ItemId shopItemId);
  void ShowPicture(ItemId shopItemId);
  void AnimateGlow();
  void KillGlow();
  // The bands in the environment's fog colour when environments rotate, otherwise white and purple.
  virtual void HandleColor();
  void HandleDirectSales(ItemId shopItemId);
  void SetButtonInteractable(bool state);
  void HideButtons();
  // Common decline: closes, hides the main menu, and lands on the models page at `section` when `land`.
  void Decline(bool land, ItemType section);
  // The offer's own part of a paid claim.
  virtual void OnClaimed(ItemId) {}
  virtual TransactionType BonusTransaction() const = 0;
  virtual void ReportCollected(ItemId shopItemId) = 0;
  static bool LandingAfterOffer();

  Action _onHide;
  bool _isBonusOffer = false;

 private:
  engine::Routine ShowButtons();
  void OnRewarded(ItemId shopItemId);
  void RunOnHide();

  ItemId shopItemId_ = ItemId::EMPTY;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
