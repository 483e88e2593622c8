#pragma once
#include "engine/core/TypeRegistry.h"
#include "game/ui/offers/ItemOfferUiController.h"

namespace pruxa {

// The heel offer: the model stands in the showroom wearing the offered heels, for one rewarded video.
class CollectableOfferUiController : public ItemOfferUiController {
  ENGINE_TYPE(CollectableOfferUiController)
 public:
  // Editor data.
  engine::Ref<engine::Image> BackgroundImage;

  using UiController::Show;
  void Show(ItemId shopItemId, Action onHide, bool isBonusLevel);
  void OnLose() override;
  void Hide() override;
  // Reports the campaign's own heels as unlocked.
  static void HandleDSHeel(ItemId shopItemId);

 protected:
  void HandleColor() override;
  void OnClaimed(ItemId shopItemId) override { HandleDSHeel(shopItemId); }
  TransactionType BonusTransaction() const override { return TransactionType::rw_bonus_heel_unlock; }
  void ReportCollected(ItemId shopItemId) override;
};

}  // namespace pruxa
