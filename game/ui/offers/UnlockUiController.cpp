/*
 * Runs the offer from its opening to the hand-over to whatever follows it. Show stores the item,
 * the continuation and the bonus flag, dresses the showroom and reveals the buttons on a timer;
 * OnClaim and OnLose later read that state to end the offer. For a queue offer the item acted on
 * is read again from the queue head, and the queue moves on after a claim or a refusal; a bonus
 * offer leaves the queue alone. Both endings either call _onComplete or pass it to the next page,
 * because the level-end chain continues from it.
 */
#include "game/ui/offers/UnlockUiController.h"

#include <algorithm>

#include <memory>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventUtility.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/RewardedDataStore.h"
#include "game/shop/wardrobe/ShopExtensionMeshManager.h"
#include "game/core/Transaction.h"
#include "game/core/TransactionEventUtility.h"
#include "game/economy/DSManager.h"
#include "game/economy/IAPShopManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/services/Ads.h"
#include "game/services/AdUtility.h"
#include "game/services/Audio.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomManager.h"
#include "game/shop/showroom/ShowRoomPlatform.h"
#include "game/ui/menu/IAPShopUiController.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

// Null without a game manager, so callers have to test the result.
RewardedDataStore* Queue() { return GameManager::Instance ? GameManager::Instance->rewardedDataStore.Get() : nullptr; }

ItemId QueueHead() {
  RewardedDataStore* queue = Queue();
  return queue ? queue->GetItemId() : ItemId::EMPTY;
}

ItemSerializable* FindItem(ItemId id) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  return inventory ? inventory->GetItem(id) : nullptr;
}

}  // namespace

// Pairs with OnDisable: the click handlers are attached only while the screen is enabled, so
// enabling it again does not make one click run a handler twice.
void UnlockUiController::OnEnable() {
  UiController::OnEnable();
  if (engine::Button* claim = ClaimButton.Get()) subscriptions_.Add(claim->onClick, this, &UnlockUiController::OnClaim);
  if (engine::Button* lose = LoseButton.Get()) subscriptions_.Add(lose->onClick, this, &UnlockUiController::OnLose);
}

void UnlockUiController::OnDisable() {
  subscriptions_.Clear();
  UiController::OnDisable();
}

void UnlockUiController::Show(ItemId shopItemId, Action onLevelSuccess, bool isBonusOffer) {
  _isBonusOffer = isBonusOffer;
  // A queue offer leaves the previous bonus id in place, so _bonusItemId may be read only while
  // _isBonusOffer is true.
  if (isBonusOffer) _bonusItemId = shopItemId;
  _offeredItemId = shopItemId;
  _onComplete = std::move(onLevelSuccess);
  RenderCameraController* camera = RenderCameraController::Instance.Get();
  // False when there is no camera, which is why the branch below can use the pointer without a
  // test of its own.
  const bool changeBodyCam = camera && camera->ChangeBodyCam();
  if (engine::Image* gradient = _backgroundGradient.Get()) gradient->gameObject()->SetActive(!changeBodyCam);
  // The lose-it button names the body offered: "LOSE HIM" for a male one.
  ShopExtensionMeshManager* meshes = ShopExtensionMeshManager::Instance.Get();
  const std::shared_ptr<BodyMeshData> body = meshes ? meshes->GetBodyMeshData(shopItemId) : nullptr;
  SetLoseItButtonText(body && body->IsMale);
  if (changeBodyCam) {
    camera->SetUnlockCam();
    MoveButton(ClaimButton, {0, 200});
    MoveButton(LoseButton, {0, 70});
  }
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    stage->OpenShowRoomCamera(true);
    // She stands without her platform in this offer.
    if (engine::GameObject* platform = stage->CylinderPlatform.Get()) platform->SetActive(false);
  }
  if (ShopShowRoomCharacterManager* dresser = ShopShowRoomCharacterManager::Instance.Get())
    dresser->SetExtensionWithShopId(shopItemId, ShopShowRoomCharacterManager::UseCase::UnlockUi);
  HandleDirectSales(shopItemId);
  AnimateGlow();
  if (_dsMovable) _dsMovable->PlayMovable();
  SetCharacterName(shopItemId);
  // Both buttons are made pressable again, as the last offer may have ended with them locked, and
  // then hidden until ShowButtons brings them back one after the other.
  SetButtonInteractable(true);
  HideButtons();
  UiController::Show([this] { StartRoutine(ShowButtons()); });
  Audio::Play(AudioType::RewardedLoop);
  Audio::Play(AudioType::Rewarded);
  UiLocator::HideUi<TopBarUiController>();
  if (IntroManager* intro = IntroManager::Instance.Get()) intro->Hide(false);
}

// With the default _loseItDelay of 2, the claim button appears 1.5 seconds after the routine
// starts and the lose button at 3.5 seconds. Both must have been hidden beforehand for the delay
// to show.
engine::Routine UnlockUiController::ShowButtons() {
  co_await engine::Wait::Seconds(ScaleAnimDuration);
  if (engine::Button* claim = ClaimButton.Get()) claim->gameObject()->SetActive(true);
  co_await engine::Wait::Seconds(_loseItDelay);
  if (engine::Button* lose = LoseButton.Get()) lose->gameObject()->SetActive(true);
}

// A button whose transform is not a RectTransform stays where it is.
void UnlockUiController::MoveButton(const engine::Ref<engine::Button>& button, engine::Vector2 position) {
  if (engine::Button* b = button.Get())
    if (auto* rect = dynamic_cast<engine::RectTransform*>(b->transform())) rect->SetAnchoredPosition(position);
}

void UnlockUiController::HideButtons() {
  for (engine::Button* button : {ClaimButton.Get(), LoseButton.Get()})
    if (button) button->gameObject()->SetActive(false);
}

void UnlockUiController::SetButtonInteractable(bool state) {
  for (engine::Button* button : {ClaimButton.Get(), LoseButton.Get()})
    if (button) button->SetInteractable(state);
}

void UnlockUiController::SetLoseItButtonText(bool isMale) {
  // A term, so the Chinese interface shows it in Chinese too.
  if (engine::Text* text = LoseItButtonText.Get()) LocalizationHelper::SetTerm(*text, isMale ? "LOSE HIM" : "LOSE HER");
}

// Each glow makes a full turn in 3.5 seconds. The even speed matters: 360 degrees looks the same
// as 0, so the restart shows no jump. The loop has no end of its own, and Hide kills it.
void UnlockUiController::AnimateGlow() {
  for (const engine::Ref<engine::Transform>& glow : Glows) {
    if (!glow) continue;
    engine::Tweens::LocalRotate(*glow, {0, 0, 360}, GlowAnimationTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

void UnlockUiController::SetCharacterName(ItemId shopItemId) {
  ItemSerializable* item = FindItem(shopItemId);
  // The sprite may arrive after this screen is gone, so the callback holds its own reference to
  // the image and does not touch the controller.
  if (item && ItemPicture)
    item->GetSpriteLoader().OnCompleted([image = ItemPicture](engine::AsyncOp<engine::Sprite>& op) {
      if (engine::Image* target = image.Get()) target->SetSprite(op.Result());  // if the picture is still there
    });
  for (const engine::Ref<engine::Text>& text : CharacterNames) {
    if (!text) continue;
    if (item)
      text->SetText(item->GetItemName());
    else
      text->gameObject()->SetActive(false);
  }
}

void UnlockUiController::OnClaim() {
  // The id is fixed at the press and carried through the callbacks, so the reward does not depend
  // on what the queue head is when the video ends.
  const ItemId rewarded = _isBonusOffer ? _bonusItemId : QueueHead();
  Params params;
  params.Set("item_id", engine::EnumName(rewarded));
  Audio::Stop(AudioType::RewardedLoop);
  Audio::Play(AudioType::Button);
  // The callbacks may run after this object is gone, so each one tests self before it uses this.
  const engine::Ref<UnlockUiController> self = this;
  const auto again = [this, self] { if (self) SetButtonInteractable(true); };
  // The first callback locks the buttons. The next three share one handler that unlocks them, so
  // the offer can be tried again, and only the last one grants the item.
  Ads::ShowRewarded(
      RewardType::UnlockedItem, [this, self] { if (self) SetButtonInteractable(false); }, again, again, again,
      [this, self, rewarded] { if (self) OnClaimSuccess(rewarded); }, params);
}

// Unlocks the item, continues the level-end chain, then moves the queue and reports. The screen is
// hidden first, so the page that follows does not open under it. The chain has to continue on each
// branch, also when the item or the models page is not found.
void UnlockUiController::OnClaimSuccess(ItemId rewardedItemId) {
  Hide();
  if (GameManager* game = GameManager::Instance.Get()) game->StopInGameMusic();
  if (ItemSerializable* item = FindItem(rewardedItemId)) {
    HandleDSSkin(rewardedItemId);
    item->UnlockAndSelectItem(true, -1);
    if (_isBonusOffer) {
      if (_onComplete) _onComplete();
    } else if (auto* page = UiLocator::GetUi<ModelsPageUiProvider>()) {
      // The continuation travels with the page here; calling it as well would run the next step of
      // the chain twice.
      page->ShowWithLand(_onComplete, item->GetItemType(), false);
    } else {
      // Without the models page the level-end chain would never reach the next level.
      engine::Log::Error("Models page not found after an item unlock; the level-end chain goes on");
      if (_onComplete) _onComplete();
    }
  } else {
    if (IntroManager* intro = IntroManager::Instance.Get()) {
      intro->Show(false);
      intro->HideTutorial();
    }
    // An unknown item must not leave the player without a next level.
    engine::Log::Error("Unlocked item is not in the inventory; the level-end chain goes on");
    if (_onComplete) _onComplete();
  }
  // The id came in as a parameter, so moving the queue on does not change which item the
  // transaction below names.
  if (!_isBonusOffer)
    if (RewardedDataStore* queue = Queue()) queue->PassRewardedItem(true);
  // The video was the price, so the transaction carries an amount of 0, and its type tells the
  // bonus offer from the level unlock. It is sent for an unknown item too.
  Transaction transaction(ResourceTypes::Gem);
  transaction.Type = _isBonusOffer ? TransactionType::rw_bonus_char_unlock : TransactionType::rw_level_unlock;
  transaction.ContentId = engine::EnumName(rewardedItemId);
  transaction.TransactionAmount = 0;
  TransactionEventUtility::Event(transaction);
}

void UnlockUiController::HandleDirectSales(ItemId shopItemId) {
  if (!DSControllerTester) return;
  DSManager& campaign = DSManager::GetInstance();
  // Kept in a local so that begin and end in the search belong to the same vector.
  const std::vector<ItemId> listed = campaign.GetItemIdList();
  const bool own = std::find(listed.begin(), listed.end(), shopItemId) != listed.end();
  DSControllerTester->Test(own ? campaign.GetDsType() : DSType::None);
}

void UnlockUiController::HandleDSSkin(ItemId rewardedItemId) {
  if (rewardedItemId == ItemId::LizWitch) DSManager::GetInstance().SendDsEvent("HalloweenSkinUnlock", "");
}

// Ends the offer without the item and picks where the player goes next. A bonus offer goes
// straight to _onComplete. A queue offer goes to the pack shop when IsShopLanding says so;
// otherwise shopAfterSkip decides between the models page (true) and _onComplete (false).
void UnlockUiController::OnLose() {
  Audio::Play(AudioType::Button);
  Audio::Stop(AudioType::RewardedLoop);
  SetButtonInteractable(false);
  AdUtility::DisplayInterstitial();
  // Has to be read before PassRewardedItem, which moves the queue on; LandModelsPage needs the
  // declined item to choose its tab by type.
  const ItemId rejected = QueueHead();
  if (!_isBonusOffer)
    if (RewardedDataStore* queue = Queue()) queue->PassRewardedItem(false);
  Hide();
  IAPShopManager* shop = IAPShopManager::Instance.Get();
  const bool shopAfterSkip =
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::SHOP_AFTER_SKIPPED_REWARDED, true, false);
  if (!_isBonusOffer && shop && shop->IsShopLanding())
    LandIapShop();
  else if (_isBonusOffer || !shopAfterSkip) {
    if (_onComplete) _onComplete();
  } else {
    LandModelsPage(rejected);
  }
  // Counted after IsShopLanding was asked, so this refusal can only affect the landing of a later
  // offer.
  if (!_isBonusOffer && shop) shop->IncrementUnlockCanvasCounter();
}

// The shop takes over the continuation; without a shop it is called here, so the chain does not
// stop. The event reports level 0 when there is no game manager.
void UnlockUiController::LandIapShop() {
  const int level = GameManager::Instance ? GameManager::Instance->GetLoopedLevelPlusOne() : 0;
  EventUtility::Event(EventName::LAND_REWARDED_IAP_SHOP, level);
  if (auto* shop = UiLocator::GetUi<IAPShopUiController>()) {
    shop->Show(_onComplete);
    return;
  }
  engine::Log::Error("Pack shop not found after a declined unlock; the level-end chain goes on");
  if (_onComplete) _onComplete();
}

void UnlockUiController::LandModelsPage(ItemId rewardedItemId) {
  ItemSerializable* item = FindItem(rewardedItemId);
  // The page is looked up only for a known item, so a page that is not null also means that item
  // can be used below.
  auto* page = item ? UiLocator::GetUi<ModelsPageUiProvider>() : nullptr;
  if (page) {
    page->ShowWithLand(_onComplete, item->GetItemType(), true);
    return;
  }
  engine::Log::Error("No models page landing after a declined unlock; the level-end chain goes on");
  if (_onComplete) _onComplete();
}

// Undoes what Show set up. The glow loops would otherwise keep running, and the platform that Show
// switched off stands on a stage reached through a shared instance, so it must be switched on
// again here.
void UnlockUiController::Hide() {
  for (const engine::Ref<engine::Transform>& glow : Glows)
    if (glow) engine::Tweens::Kill(*glow);
  if (_backgroundMovable) engine::Tweens::Kill(*_backgroundMovable);
  if (_dsMovable) _dsMovable->KillSequence();
  if (ShowRoomPlatform* platform = ShowRoomPlatform::Instance.Get()) platform->StopRotation();
  if (ShopShowroomManager* stage = ShopShowroomManager::Instance.Get()) {
    stage->CloseShowRoomCamera();
    if (engine::GameObject* platform = stage->CylinderPlatform.Get()) platform->SetActive(true);
  }
  UiLocator::HideUi<TopBarUiController>();
  UiController::Hide();
}

}  // namespace pruxa
