/*
 * Presents one bundle pack at a time, in one of two layouts that Awake picks from a remote flag.
 * Show stores the pack, hides what an earlier pack may have left visible, fills in the gems, names
 * and ad counter, then sets up the environment and the music. In the rewarded layout a button
 * plays videos that count towards the price of a skin in the pack. OnReject reports the refusal
 * and goes on to OnHide, which undoes the environment and music and gives the game its ambiance
 * and skybox back.
 */
#include "game/ui/offers/BundleOfferUiController.h"

#include <algorithm>
#include <string>

#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/Quilm.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/BundleOfferManager.h"
#include "game/economy/Cost.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/InventoryUtility.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/bundles/BundleOfferSetupManager.h"
#include "game/economy/packs/PurchaseManager.h"
#include "game/services/Ads.h"
#include "game/services/SoundManager.h"
#include "game/services/TapticVurn.h"
#include "game/ui/base/LocalizationHelper.h"
#include "game/ui/base/ReadableNumbers.h"
#include "game/ui/offers/SkinMusic.h"

namespace pruxa {

namespace {

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void SetActive(engine::Button* button, bool on) {
  if (button) button->gameObject()->SetActive(on);
}

// Null when there is no inventory or when the inventory returns null for the id, so callers check
// one pointer for both cases.
ItemSerializable* Item(ItemId id) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  return inventory ? inventory->GetItem(id) : nullptr;
}

// Level as sent with events: a GetLevel of 4 goes out as 5, and without a GameManager it is 1.
int LevelPlusOne() { return GameManager::Instance ? GameManager::Instance->GetLevel() + 1 : 1; }

}  // namespace

// The flag is read here and not again, so the layout stays the same for the life of the screen
// even if the remote value changes later.
void BundleOfferUiController::Awake() {
  _isRewardedView = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IAP_WITH_REWARDED, false, true);
  SetActive(DefaultView.Get(), !_isRewardedView);
  SetActive(DoubleView.Get(), _isRewardedView);
  UiController::Awake();
}

// Can run many times on the same screen, so everything a previous pack switched on is switched off
// before the new data goes in. SetResource and SetAdView rely on this, as they return early when
// the pack has nothing for them.
void BundleOfferUiController::Show(const BundlePackInfo& info, const BundlePack& pack,
                                   const engine::Template* environmentReference, bool isActiveOfferBundle) {
  _bundlePackInfo = info;
  _pack = pack;
  _isActiveOfferBundle = isActiveOfferBundle;
  _audioType = AudioType::None;  // a pack without music pauses nothing when it closes
  for (engine::GameObject* group : {AdAndGemGroup.Get(), GemGroup.Get(), ExtraInfoGroup.Get(), DoubleAdAndGemGroup.Get(),
                                    DoubleGemGroup.Get()})
    SetActive(group, false);
  SetActive(CloseButton.Get(), false);
  SetActive(DoubleAdButton.Get(), false);
  // Drops a wait still pending from an earlier Show. If the offer reopened 1.5 seconds after the
  // first one, the old wait would bring up the close button after only half a second.
  StopAllRoutines();
  StartRoutine(ShowButtons());
  SetData();
  if (engine::Button* close = CloseButton.Get()) {
    // Handlers add up, so without the clear a third Show would make one press run OnReject three
    // times.
    close->onClick.Clear();
    close->onClick.Add([this] { OnReject(); });
  }
  if (BundleOfferSetupManager* setup = BundleOfferSetupManager::Instance.Get()) setup->SetChildren(environmentReference);
  PlaySpecialSound(PurchaseManager::GetItemIdListFromPack(&_pack));
  UiController::Show();
}

// The rewarded view can be closed from the start, while the default view holds its close button
// back for kCloseDelay seconds.
engine::Routine BundleOfferUiController::ShowButtons() {
  if (_isRewardedView) {
    SetActive(CloseButton.Get(), true);
    if (engine::Button* ad = DoubleAdButton.Get()) {
      SetActive(ad, true);
      ad->SetInteractable(true);
    }
  }
  co_await engine::Wait::Seconds(kCloseDelay);
  if (!_isRewardedView) SetActive(CloseButton.Get(), true);
}

void BundleOfferUiController::SetData() {
  if (_isRewardedView) {
    SetResource(DoubleAdAndGemGroup.Get(), DoubleGemGroup.Get(), DoubleGemText.Get());
    SetAdView();
  } else {
    SetResource(AdAndGemGroup.Get(), GemGroup.Get(), GemText.Get());
  }
  SetName();
}

void BundleOfferUiController::SetResource(engine::GameObject* combined, engine::GameObject* gems, engine::Text* text) {
  const std::optional<PackResource> resource = PurchaseManager::GetResource(&_pack);
  // Only a positive gem amount is shown. For anything else both groups stay hidden, as Show left
  // them.
  if (!resource || resource->type != ResourceTypes::Gem || resource->amount <= 0) return;
  SetActive(gems, true);
  SetActive(combined, true);
  if (text) text->SetText("+" + ReadableNumbers::FormatNumber(resource->amount));
}

void BundleOfferUiController::SetName() {
  if (ShadowTextComponent* name = PackageName.Get()) name->SetText(_bundlePackInfo.name, true);
  if (engine::Text* offer = OfferName.Get()) LocalizationHelper::SetTerm(*offer, _bundlePackInfo.packName);
}

// Puts the button back only for a skin whose cost type involves ads. Every early return leaves it
// hidden and without a handler.
void BundleOfferUiController::SetAdView() {
  engine::Button* ad = DoubleAdButton.Get();
  if (ad) ad->onClick.Clear();
  // Without a skin priced in ads the view has no ad button, so a video never buys with gems.
  SetActive(ad, false);
  const std::vector<ItemId> items = PurchaseManager::GetItemIdListFromPack(&_pack);
  // Searches from the back, so with several skins in the pack the last one listed gets the ad
  // counter.
  const auto skin = std::find_if(items.rbegin(), items.rend(), [](ItemId id) {
    const ItemSerializable* item = Item(id);
    return item && item->GetItemType() == ItemType::SKIN;
  });
  if (skin == items.rend()) return;
  // Safe to dereference because the search has just matched this id to an existing item.
  const Cost& cost = Item(*skin)->GetCost();
  if (cost.GetCostType() != CostType::AD && cost.GetCostType() != CostType::OTHERWITHAD) return;
  UpdateAdView(cost.GetCurrentAdCount(), cost.GetAdCost());
  SetActive(ad, true);
  if (ad) ad->onClick.Add([this, id = *skin] { OnAcceptAdd(id); });
}

void BundleOfferUiController::UpdateAdView(int current, int required) {
  if (engine::Text* count = DoubleAdCount.Get()) count->SetText(engine::Format("{0}/{1}", current, required));
}

// Has an effect only in the rewarded view, where a video can be playing; in the default view the
// close button is left as it is.
void BundleOfferUiController::SetButtonInteractable(bool interactable) {
  for (engine::Button* button : {DoubleAdButton.Get(), CloseButton.Get()})
    if (button && _isRewardedView) button->SetInteractable(interactable);
}

// The item is captured by id and looked up again when the reward arrives, as the video can outlast
// this call. The buttons are locked by the first callback, and each of the other outcomes unlocks
// them.
void BundleOfferUiController::OnAcceptAdd(ItemId itemId) {
  ItemSerializable* item = Item(itemId);
  if (!item) return;
  const engine::Ref<BundleOfferUiController> self = this;
  const auto again = [this, self] { if (self) SetButtonInteractable(true); };
  const bool sent = Ads::ShowRewarded(
      RewardType::IapRewarded, [this, self] { if (self) SetButtonInteractable(false); }, again, again, again,
      [this, self, itemId] {
        ItemSerializable* won = Item(itemId);
        if (!won) return;
        Cost& cost = won->GetCost();
        // The ad just watched is counted before the purchase is tried, so the one that completes
        // the price, say the third of three, already counts in TryBuy.
        cost.IncrementAddCount();
        cost.TryBuy(true, true);
        // Counting and buying come before this check on purpose: a finished video still counts if
        // the screen is gone, and only the button and counter updates need it.
        if (!self) return;
        SetButtonInteractable(true);
        UpdateAdView(cost.GetCurrentAdCount(), cost.GetAdCost());
      },
      InventoryUtility::GetItemSerializableParams(*item, -1));
  // When no ad was sent the buttons are unlocked here, without waiting for a callback.
  if (!sent) SetButtonInteractable(true);
}

// Remembers the track that was started so that OnHide can pause that one. None leaves the value
// Show has just reset.
void BundleOfferUiController::PlaySpecialSound(const std::vector<ItemId>& items) {
  if (const AudioType music = PlaySkinMusic(items); music != AudioType::None) _audioType = music;
}

void BundleOfferUiController::OnReject() {
  TapticVurn::Light();
  Quilm::Event("bundle_offer_reject_" + _pack.bundlePackId, LevelPlusOne());
  // Only the offer opened as the active one marks the manager's offer as rejected; a bundle shown
  // in another way is merely closed.
  if (_isActiveOfferBundle)
    if (BundleOfferManager* manager = BundleOfferManager::Instance.Get()) manager->SetBundleOfferReject();
  OnHide();
}

// Closes without reporting a refusal, so it can also be called directly. The pack's music is
// paused before the ambiance starts, which keeps the two from overlapping.
void BundleOfferUiController::OnHide() {
  if (BundleOfferSetupManager* setup = BundleOfferSetupManager::Instance.Get()) setup->DestroyEnvironment();
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PauseSound(_audioType);
  if (GameManager* game = GameManager::Instance.Get()) {
    game->StartAmbiance();
    game->IsMenuSoundClosed = false;
  }
  if (MapManager* map = MapManager::Instance.Get()) map->SetCurrentSkybox();
  UiController::Hide();
}

}  // namespace pruxa
