/*
 * Stages an offer of one item on the showroom model. Show hides the top bar, turns on the stage's
 * background, character and camera, dresses the model in the item and then leaves the rest of the
 * opening to the base class through Reveal. Hide undoes the staging and brings the top bar back.
 * The other methods override hooks of the base offer with what is particular to this one.
 */
#include "game/ui/offers/CollectableOfferUiController.h"

#include "game/core/MapManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/DSManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
namespace pruxa {

void CollectableOfferUiController::Show(ItemId shopItemId, Action onHide, bool isBonusLevel) {
  _isBonusOffer = isBonusLevel;
  UiLocator::HideUi<TopBarUiController>();
  _onHide = std::move(onHide);
  if (engine::Text* label = UnlockButtonText.Get()) LocalizationHelper::SetTerm(*label, "UNLOCK PERMANENTLY");
  // The colours are left untouched while DSManager is active.
  if (!DSManager::GetInstance().IsActive()) HandleColor();
  AnimateGlow();
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    stage->ActivateBackground(true);
    stage->ActivateCharacter(true);
    stage->OpenShowRoomCamera(true);
  }
  if (ShopShowRoomCharacterManager* dresser = ShopShowRoomCharacterManager::Instance.Get())
    dresser->SetExtensionWithShopId(shopItemId, ShopShowRoomCharacterManager::UseCase::CollectableOfferUi);
  Reveal(shopItemId);
}

// Extends the base colouring with the background: the map's current colour if the map changes
// environments, otherwise white, also when there is no map.
void CollectableOfferUiController::HandleColor() {
  ItemOfferUiController::HandleColor();
  MapManager* map = MapManager::Instance.Get();
  if (engine::Image* background = BackgroundImage.Get())
    background->SetColor(map && map->ChangeEnvironment() ? map->GetCurrentColor() : engine::Color::White());
}

// Only this one item sends the event; any other id passes through without effect.
void CollectableOfferUiController::HandleDSHeel(ItemId shopItemId) {
  if (shopItemId == ItemId::LizWitchShoe) DSManager::GetInstance().SendDsEvent("HalloweenHeelUnlock", "");
}

void CollectableOfferUiController::ReportCollected(ItemId shopItemId) {
  if (InGameRewardManager* rewards = InGameRewardManager::Instance.Get()) rewards->CollectItem(shopItemId);
}

void CollectableOfferUiController::OnLose() {
  CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get();
  // The first argument is false only when a jewel offer is due. A missing manager counts as no
  // jewel, so it is then true.
  Decline(!(jewels && jewels->shouldOfferJewel), ItemType::HEELS);
}

void CollectableOfferUiController::Hide() {
  ShopShowroomManager* stage = ShopShowroomManager::Instance.Get();
  CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get();
  // The jewel offer that follows shows the jewel alone.
  if (stage && jewels && jewels->shouldOfferJewel) stage->ActivateCharacter(false);
  // Ends the glow that AnimateGlow started in Show.
  KillGlow();
  if (stage) {
    stage->CloseShowRoomCamera();
    stage->ActivateBackground(false);
  }
  ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get();
  if (platform) platform->StopRotation();
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->Show();
  // Set after the rotation has stopped, so the platform rests at 0 and the next use of the
  // showroom doesn't begin at a leftover angle.
  if (platform) platform->SetRotation(0);
  UiController::Hide();
}

}  // namespace pruxa
