#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/offers/ItemOfferUiController.h"

namespace pruxa {

// The jewel offer: the accessory itself on the showroom stand, for one rewarded video.
class JewelOfferUIController : public ItemOfferUiController {
  ENGINE_TYPE(JewelOfferUIController)
 public:
  // Editor data.
  engine::Ref<engine::Transform> Wave;
  engine::Ref<engine::RectTransform> Jewel;
  engine::Vector2 SizeLimits{600, 800};  // the jewel frame's side on ordinary and on tall screens

  void Awake() override;
  void Start() override;
  using UiController::Show;
  void Show(ItemId shopItemId, Action onHide, bool isBonusOffer);
  void OnLose() override;
  void Hide() override;
  // A screen at least twice as tall as wide gets the tall side; every other screen the ordinary one.
  void SetJewelHeight();

 protected:
  TransactionType BonusTransaction() const override { return TransactionType::rw_bonus_jewel_unlock; }
  void ReportCollected(ItemId shopItemId) override;
};

}  // namespace pruxa
