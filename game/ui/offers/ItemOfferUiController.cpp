/*
 * Holds the flow shared by offers that give one item for one rewarded video. A derived class sets
 * _onHide and _isBonusOffer, prepares its own stage and calls Reveal, which binds the unlock
 * button, picks the skin and starts the fade-in. A watched video leads through OnRewarded, which
 * unlocks the item, closes the offer, continues the caller's chain and then reports. A refusal
 * goes from the derived OnLose into Decline, which closes and either lands on the models page or
 * continues the chain directly.
 */
#include "game/ui/offers/ItemOfferUiController.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/TransactionEventUtility.h"
#include "game/economy/DSManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/ui/menu/IntroManager.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/menu/ModelsPageUiProvider.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

void Paint(engine::Image* image, engine::Color color) {
  if (image) image->SetColor(color);
}

}  // namespace

// Only the lose button is bound here; the unlock handler needs the item's id, so Reveal binds it
// for each offer.
void ItemOfferUiController::OnEnable() {
  if (engine::Button* lose = LoseButton.Get()) subscriptions_.Add(lose->onClick, this, &ItemOfferUiController::OnLose);
}

void ItemOfferUiController::OnDisable() {
  subscriptions_.Clear();
}

void ItemOfferUiController::Reveal(ItemId shopItemId) {
  shopItemId_ = shopItemId;
  if (engine::Button* unlock = UnlockButton.Get()) {
    // The controller can be shown again for another item. Without the clear, one tap would also
    // run the handler of the earlier offer with its old id.
    unlock->onClick.Clear();
    unlock->onClick.Add([this, shopItemId] { OnUnlock(shopItemId); });
  }
  SetButtonInteractable(true);
  HideButtons();
  ShowPicture(shopItemId);
  HandleDirectSales(shopItemId);
  UiController::Show([this] { StartRoutine(ShowButtons()); });
  Audio::Play(AudioType::RewardedLoop);
  Audio::Play(AudioType::Rewarded);
}

// With no picture or an unknown item it returns early and the image keeps its current sprite. The
// load callback holds a reference, not a raw pointer, because the image may be gone when loading
// ends.
void ItemOfferUiController::ShowPicture(ItemId shopItemId) {
  engine::Image* picture = ItemPicture.Get();
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ItemSerializable* item = inventory ? inventory->GetItem(shopItemId) : nullptr;
  if (!picture || !item) return;
  // Set when the load ends, if the picture is still there.
  item->GetSpriteLoader().OnCompleted([image = ItemPicture](engine::AsyncOp<engine::Sprite>& op) {
    if (engine::Image* target = image.Get()) target->SetSprite(op.Result());
  });
}

void ItemOfferUiController::AnimateGlow() {
  if (DSMovableBackground) DSMovableBackground->PlayMovable();
  engine::Transform* glow = Glow.Get();
  if (!glow) return;
  // One full turn takes 3.5 s, about 103 degrees a second. The linear ease hides the seam between
  // turns, and -1 repeats without end, so KillGlow has to stop it.
  engine::Tweens::LocalRotate(*glow, {0, 0, 360}, 3.5f, engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

void ItemOfferUiController::KillGlow() {
  if (DSMovableBackground) DSMovableBackground->KillSequence();
  if (engine::Transform* glow = Glow.Get()) engine::Tweens::Kill(*glow);
}

// Without a map the colour falls back to white and the fixed palette is used. The top band takes
// the map's colour in both cases; the other three take it only when environments change.
void ItemOfferUiController::HandleColor() {
  MapManager* map = MapManager::Instance.Get();
  const engine::Color c = map ? map->GetCurrentColor() : engine::Color::White();
  Paint(TopBackgroundImage.Get(), c);
  if (map && map->ChangeEnvironment()) {
    Paint(TopBackgroundImage2.Get(), c);
    Paint(BottomBackgroundImage2.Get(), c);
    // The bottom band keeps the hue but gets an alpha of 100/255, about 0.39.
    Paint(BottomBackgroundImage.Get(), {c.r, c.g, c.b, 100.0f / 255.0f});
  } else {
    Paint(BottomBackgroundImage.Get(), engine::Color::White());
    Paint(TopBackgroundImage2.Get(), engine::Color::White());
    Paint(BottomBackgroundImage2.Get(), {90.0f / 255.0f, 33.0f / 255.0f, 162.0f / 255.0f, 1.0f});
  }
}

void ItemOfferUiController::HandleDirectSales(ItemId shopItemId) {
  DSManager& campaign = DSManager::GetInstance();
  // Kept in a local so that begin and end below belong to the same vector.
  const std::vector<ItemId> listed = campaign.GetItemIdList();
  // A campaign item is shown in the campaign's skin; any other in the default look and the level's colours.
  if (std::find(listed.begin(), listed.end(), shopItemId) != listed.end()) {
    if (DsControllerTester) DsControllerTester->Test(campaign.GetDsType());
    return;
  }
  if (DsControllerTester) DsControllerTester->Test(DSType::None);
  if (DSTopSpriteController && DSTopSpriteController->Image) {
    MapManager* map = MapManager::Instance.Get();
    // The top sprite follows the same rule as the bands: the map's colour when environments
    // change, otherwise white.
    DSTopSpriteController->Image->SetColor(map && map->ChangeEnvironment() ? map->GetCurrentColor()
                                                                         : engine::Color::White());
  }
  HandleColor();
}

void ItemOfferUiController::SetButtonInteractable(bool state) {
  for (engine::Button* button : {UnlockButton.Get(), LoseButton.Get()})
    if (button) button->SetInteractable(state);
}

void ItemOfferUiController::HideButtons() {
  for (engine::Button* button : {UnlockButton.Get(), LoseButton.Get()})
    if (button) button->gameObject()->SetActive(false);
}

// The unlock button appears at once and the lose button after _loseItDelay seconds, so the player
// sees the offer before the way out.
engine::Routine ItemOfferUiController::ShowButtons() {
  if (engine::Button* unlock = UnlockButton.Get()) unlock->gameObject()->SetActive(true);
  co_await engine::Wait::Seconds(_loseItDelay);
  if (engine::Button* lose = LoseButton.Get()) lose->gameObject()->SetActive(true);
}

void ItemOfferUiController::OnUnlock(ItemId shopItemId) {
  Params params;
  params.Set("item_id", engine::EnumName(shopItemId));
  Audio::Stop(AudioType::RewardedLoop);
  Audio::Play(AudioType::Button);
  // Each callback checks this reference first, because the offer may be destroyed while the ad
  // runs.
  const engine::Ref<ItemOfferUiController> self = this;
  const auto again = [this, self] { if (self) SetButtonInteractable(true); };
  // The first callback locks the buttons, the three that share `again` release them so the player
  // can retry, and the last one grants the item.
  Ads::ShowRewarded(
      RewardType::CollectableOffer, [this, self] { if (self) SetButtonInteractable(false); }, again, again, again,
      [this, self, shopItemId] { if (self) OnRewarded(shopItemId); }, params);
}

// The item is unlocked before the offer closes and _onHide runs, so whatever the chain shows next
// already finds it unlocked. An unknown item still closes the offer and continues the chain, so
// the player is not left on this screen.
void ItemOfferUiController::OnRewarded(ItemId shopItemId) {
  OnClaimed(shopItemId);
  InventoryManager* inventory = InventoryManager::Instance.Get();
  ItemSerializable* item = inventory ? inventory->GetItem(shopItemId) : nullptr;
  if (item) item->UnlockAndSelectItem(true, -1);
  Hide();
  RunOnHide();
  // Nothing was unlocked for an unknown item, so nothing is reported as taken.
  if (!item) return;
  Transaction transaction(ResourceTypes::Gem);
  transaction.Type = _isBonusOffer ? BonusTransaction() : TransactionType::rw_collectable_item;
  transaction.ContentId = engine::EnumName(shopItemId);
  // The item was paid for with a video, so no gems are recorded as spent.
  transaction.TransactionAmount = 0;
  TransactionEventUtility::Event(transaction);
  if (!_isBonusOffer) ReportCollected(shopItemId);
}

// Landing needs three things: the caller asks for it, the remote setting allows it and this is not
// a bonus offer. If one is missing, the chain continues at once.
void ItemOfferUiController::Decline(bool land, ItemType section) {
  Hide();
  if (IntroManager* menu = IntroManager::Instance.Get()) menu->Hide(false);
  Audio::Play(AudioType::Button);
  Audio::Stop(AudioType::RewardedLoop);
  if (land && LandingAfterOffer() && !_isBonusOffer) {
    ModelsPageUiProvider* page = UiLocator::GetUi<ModelsPageUiProvider>();
    // _onHide is handed to the page and not run here; doing both could continue the chain twice.
    if (page)
      page->ShowWithLand(_onHide, section, true);
    else
      RunOnHide();  // the locator has logged it; the chain goes on without the landing
  } else {
    RunOnHide();
  }
  SetButtonInteractable(false);
}

bool ItemOfferUiController::LandingAfterOffer() {
  return RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::MODELS_LANDING_SECTION_AFTER_OFFER, false, true);
}

// An offer may be opened without a callback, in which case closing it simply ends here.
void ItemOfferUiController::RunOnHide() {
  if (_onHide) _onHide();
}

}  // namespace pruxa
