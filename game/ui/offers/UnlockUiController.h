#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/directsales/DSAnimationController.h"
#include "game/economy/directsales/DSControllerTester.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// Offers one item (as a rule a model's skin) for a rewarded video: the head of the level-progress unlock
// queue after a level, or a direct-sales bonus item.
class UnlockUiController : public UiController {
  ENGINE_TYPE(UnlockUiController)
 public:
  using UiController::Show;
  static constexpr float ScaleAnimDuration = 1.5f;
  static constexpr float GlowAnimationTime = 3.5f;

  // Editor data.
  engine::Ref<engine::Button> ClaimButton, LoseButton;
  engine::Ref<engine::Text> LoseItButtonText;
  std::vector<engine::Ref<engine::Text>> CharacterNames;
  std::vector<engine::Ref<engine::Transform>> Glows;
  // The offered item's picture, until the showroom renders the model itself; may be empty.
  engine::Ref<engine::Image> ItemPicture;
  engine::Ref<engine::Image> _backgroundGradient;
  engine::Ref<engine::Transform> _backgroundMovable;
  engine::Ref<DSAnimationController> _dsMovable;
  engine::Ref<pruxa::DSControllerTester> DSControllerTester;
  float _loseItDelay = 2;

  void OnEnable() override;
  void OnDisable() override;
  void Show(ItemId shopItemId, Action onLevelSuccess, bool isBonusOffer);
  void Hide() override;
  void OnClaim();
  void OnLose();

  bool IsBonusOffer() const { return _isBonusOffer; }
  ItemId OfferedItemId() const { return _offeredItemId; }
  const Action& OnComplete() const { return _onComplete; }

 private:
  engine::Routine ShowButtons();
  void HideButtons();
  static void MoveButton(const engine::Ref<engine::Button>& button, engine::Vector2 position);
  void SetButtonInteractable(bool state);
  void SetLoseItButtonText(bool isMale);
  void AnimateGlow();
  void SetCharacterName(ItemId shopItemId);
  void OnClaimSuccess(ItemId rewardedItemId);
  static void HandleDSSkin(ItemId rewardedItemId);
  // The campaign's skin for its own items, the default look for any other.
  void HandleDirectSales(ItemId shopItemId);
  void LandIapShop();
  void LandModelsPage(ItemId rewardedItemId);

  Action _onComplete;
  bool _isBonusOffer = false;
  ItemId _bonusItemId = ItemId::EMPTY;
  ItemId _offeredItemId = ItemId::EMPTY;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
