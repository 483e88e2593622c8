/*
 * Stages a single jewel on the showroom stand and leaves the ad, reward and closing sequence to
 * the base class. Show records whether this is a bonus offer, prepares platform, camera and
 * dresser, and ends in Reveal. Hide puts the stage back and is reached from both the reward and
 * the refusal in the base. The bonus flag must be set before the rest, because Hide and the base's
 * reporting depend on it.
 */
#include "game/ui/offers/JewelOfferUIController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/DSManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
namespace pruxa {

void JewelOfferUIController::Awake() {
  SetJewelHeight();
  ItemOfferUiController::Awake();
}

// The wave turns once in 7 s and loops without end. It starts once per object, and KillGlow does
// not stop it, since that acts on the glow.
void JewelOfferUIController::Start() {
  if (engine::Transform* wave = Wave.Get())
    engine::Tweens::Rotate(*wave, {0, 0, 360}, 7.0f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

void JewelOfferUIController::SetJewelHeight() {
  engine::RectTransform* frame = Jewel.Get();
  if (!frame) return;
  // Integer division makes this a switch, not a gradual scale. With the default limits, 1920 by
  // 1080 gives 1 - 1 = 0 and a side of 600, while 2400 by 1080 gives 2 - 1 = 1 and 800. A
  // landscape screen gives -1, which the clamp raises to 0.
  const int t = std::clamp(engine::Screen::Height() / engine::Screen::Width() - 1, 0, 1);
  const float side = SizeLimits.x + (SizeLimits.y - SizeLimits.x) * static_cast<float>(t);
  frame->SetSizeDelta({side, side});
}

void JewelOfferUIController::Show(ItemId shopItemId, Action onHide, bool isBonusOffer) {
  _isBonusOffer = isBonusOffer;
  ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get();
  if (platform) platform->SetDirectSalesJewelOffer(isBonusOffer);
  AnimateGlow();
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->Hide();
  _onHide = std::move(onHide);
  if (engine::Text* label = UnlockButtonText.Get()) LocalizationHelper::SetTerm(*label, "UNLOCK PERMANENTLY");
  // While a campaign is active the colours are left to Reveal, which decides by the item.
  if (!DSManager::GetInstance().IsActive()) HandleColor();
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    // Background and character are switched off so that the jewel stands alone in front of the
    // camera.
    stage->ActivateBackground(false);
    stage->ActivateCharacter(false);
    stage->OpenShowRoomCamera(true);
  }
  if (ShopShowRoomCharacterManager* dresser = ShopShowRoomCharacterManager::Instance.Get()) {
    if (isBonusOffer)
      dresser->SetBonusJewelState();
    else
      dresser->SetJewelExtension(shopItemId, ShopShowRoomCharacterManager::UseCase::CollectableJewelOfferUi);
  }
  Reveal(shopItemId);
}

// The base calls this for regular offers only, after the offer has closed.
void JewelOfferUIController::ReportCollected(ItemId shopItemId) {
  if (CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get()) jewels->CollectItem(shopItemId);
}

void JewelOfferUIController::OnLose() {
  // The section of the jewel still on offer.
  ItemType section = ItemType::JEWELS;
  CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get();
  InventoryManager* inventory = InventoryManager::Instance.Get();
  // If a manager or the item is missing, the landing falls back to the general jewels section.
  if (jewels && inventory)
    if (const ItemSerializable* item = inventory->GetItem(jewels->GetJewelRewardId())) section = item->GetItemType();
  Decline(true, section);
}

void JewelOfferUIController::Hide() {
  ShopShowroomManager* stage = ShopShowroomManager::Instance.Get();
  if (stage) {
    stage->ActivateCharacter(true);
    stage->CloseShowRoomCamera();
    stage->ActivateBackground(false);
  }
  ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get();
  if (platform) platform->StopRotation();
  if (TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>()) bar->Show();
  // Stopping leaves the stand at its current angle, so it is also turned back to zero for the next
  // use.
  if (platform) platform->SetRotation(0);
  KillGlow();
  if (_isBonusOffer && platform) platform->SetDirectSalesJewelOffer(false);
  // A regular offer also removes the jewel pickup from the level; a bonus offer leaves it alone.
  if (!_isBonusOffer)
    if (InGameJewel* pickup = engine::FindObjectOfType<InGameJewel>(true)) pickup->gameObject()->SetActive(false);
  UiController::Hide();
}

}  // namespace pruxa
