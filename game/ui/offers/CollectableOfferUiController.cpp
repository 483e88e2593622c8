#include "game/ui/offers/CollectableOfferUiController.h"

#include "game/core/MapManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/DSManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void CollectableOfferUiController::Show(ItemId shopItemId, Action onHide, bool isBonusLevel) {
  _isBonusOffer = isBonusLevel;
  UiLocator::HideUi<TopBarUiController>();
  _onHide = std::move(onHide);
  if (engine::Text* label = UnlockButtonText.Get()) LocalizationHelper::SetTerm(*label, "UNLOCK PERMANENTLY");
  if (!DSManager::GetInstance().IsActive()) HandleColor();
  AnimateGlow();
  Reveal(shopItemId);
}

void CollectableOfferUiController::HandleColor() {
  ItemOfferUiController::HandleColor();
  MapManager* map = MapManager::Instance.Get();
  if (engine::Image* background = BackgroundImage.Get())
    background->SetColor(map && map->ChangeEnvironment() ? map->GetCurrentColor() : engine::Color::White());
}

void CollectableOfferUiController::HandleDSHeel(ItemId shopItemId) {
  if (shopItemId == ItemId::LizWitchShoe) DSManager::GetInstance().SendDsEvent("HalloweenHeelUnlock", "");
}

void CollectableOfferUiController::ReportCollected(ItemId shopItemId) {
  if (InGameRewardManager* rewards = InGameRewardManager::Instance.Get()) rewards->CollectItem(shopItemId);
}

void CollectableOfferUiController::OnLose() {
  CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get();
  Decline(!(jewels && jewels->shouldOfferJewel), ItemType::HEELS);
}

void CollectableOfferUiController::Hide() {
  KillGlow();
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->Show();
  UiController::Hide();
}

}  // namespace pruxa
