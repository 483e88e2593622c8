/*
 * Runs one visit to a room of chests, from the offer on show to the report of what was won. Show
 * resets the visit's state, and each chest tap comes back through OnChestOpen, which spends a key
 * and opens the chest on the best item or on gems. When a round's keys are gone, OutOfKeys offers
 * an ad for another round or, a little later, the way out. Both the last chest and the way out end
 * in Hide, which settles the callbacks and the gem transaction. Counters, callbacks and the
 * transaction belong to a single visit, so Show has to run before any chest is opened.
 */
#include "game/ui/levelend/ChestUnlockController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Transform.h"
#include "engine/text/Culture.h"
#include "engine/tween/Tweens.h"
#include "game/core/GemManager.h"
#include "game/core/ListUtility.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/TransactionEventUtility.h"
#include "game/core/GameConstants.h"
#include "game/economy/DSManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/services/Ads.h"
#include "game/services/Audio.h"
#include "game/ui/popups/ConfettiUiController.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {

void SetShown(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

ItemSerializable* FindItem(ItemId id) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  return inventory ? inventory->GetItem(id) : nullptr;
}

// The item's picture goes to `image` when its load ends, if the image is still there.
void LoadSprite(ItemSerializable& item, engine::Ref<engine::Image> image) {
  item.GetSpriteLoader().OnCompleted([image](engine::AsyncOp<engine::Sprite>& op) {
    if (engine::Image* target = image.Get()) target->SetSprite(op.Result());
  });
}

}  // namespace

// Gives each chest its way back to this room; without SetController a tap on it would do nothing.
void ChestUnlockController::Awake() {
  for (KeyUIController* key : GetComponentsInChildren<KeyUIController>(true)) keyList_.emplace_back(key);
  for (ChestGridPart* chest : GetComponentsInChildren<ChestGridPart>(true)) {
    chest->SetController(*this);
    chestList_.emplace_back(chest);
  }
  SetRemoteData();
  UiController::Awake();
}

void ChestUnlockController::SetRemoteData() {
  const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::CHEST_GEM_AMOUNTS, "", false);
  gemAmounts_.clear();
  if (text.empty()) {
    int amount = 15;
    // Each amount builds on the one before it, so the list climbs until the shuffle: draws of 2, 0
    // and 1 give 25, 25 and 30.
    for (int i = 0; i < ChestCount; ++i) gemAmounts_.push_back(amount += 5 * engine::Random::Range(0, 4));
  } else {
    size_t start = 0;
    while (start <= text.size() && gemAmounts_.size() < ChestCount) {
      // Without a further comma, end becomes the text's length and start then passes it, which
      // ends the loop. "20,x,40" gives 20, UnparsedGemAmount and 40; entries past ChestCount are
      // dropped, and a short list stays short.
      const size_t end = std::min(text.find(',', start), text.size());
      gemAmounts_.push_back(engine::Culture::ParseInt(text.substr(start, end - start)).value_or(UnparsedGemAmount));
      start = end + 1;
    }
  }
  ListUtility::Shuffle(gemAmounts_);
}

int ChestUnlockController::LargestAmount() const {
  return gemAmounts_.empty() ? 0 : *std::max_element(gemAmounts_.begin(), gemAmounts_.end());
}

void ChestUnlockController::Show(Action onSuccess, int skinRemoteValue, ItemId bestOffer, Action onCollectBestItem,
                                 Action onPassBestItem, Action onReject) {
  // The closing step of a ninth chest or a waiting LoseIt reveal would otherwise fire into the new
  // visit.
  engine::Tweens::Kill(*this);  // a previous visit's pending steps
  chestTransaction_.emplace(ResourceTypes::Gem);
  chestTransaction_->Type = TransactionType::ig_chest;
  for (auto& chest : chestList_) {
    if (!chest) continue;
    chest->SetLocked();
    chest->SetButtonInteractable(true);
  }
  if (GameConstants::DIRECT_SALES_TYPE() != DSType::None && DSChestController) {
    const std::vector<ItemId> campaignItems = DSManager::GetInstance().GetItemIdList();
    // Tells the room's skin whether the offer on show belongs to the running campaign.
    const bool holds = std::find(campaignItems.begin(), campaignItems.end(), bestOffer) != campaignItems.end();
    DSChestController->SetupState(holds ? DSChestController::DSState::Contains : DSChestController::DSState::NotContains);
  }
  // Drawn afresh for each visit, and before LargestAmount is read for the text further down.
  SetRemoteData();

  rewardedShopItemId_ = bestOffer;
  onCollectBestItem_ = std::move(onCollectBestItem);
  onPassBestItem_ = std::move(onPassBestItem);
  onReject_ = std::move(onReject);
  success = std::move(onSuccess);
  keyAdParams_ = Params::New();
  keyAdParams_.Set("item_id", engine::EnumName(bestOffer));

  bestOfferCollected_ = false;
  isLoseItAvailable_ = false;
  openedChestCount_ = 0;
  keyUiCounter_ = KeysPerRound;
  skinRemoteIndex_ = skinRemoteValue;

  if (Glow) Glow->StartRotate();
  // An id the inventory doesn't know is treated like EMPTY here: the default gem and the largest
  // amount are shown instead of a picture.
  ItemSerializable* item = bestOffer == ItemId::EMPTY ? nullptr : FindItem(bestOffer);
  if (DefaultGem) DefaultGem->SetActive(!item);
  SetShown(BestOfferImage.Get(), item != nullptr);
  if (!item) {
    if (GemText) GemText->SetText(std::to_string(LargestAmount()));
  } else {
    LoadSprite(*item, BestOfferImage);
    DSManager& campaign = DSManager::GetInstance();
    const std::vector<ItemId> campaignItems = campaign.GetItemIdList();
    if (std::find(campaignItems.begin(), campaignItems.end(), bestOffer) != campaignItems.end())
      campaign.SendDsEvent("ChestOfferShown", engine::EnumName(bestOffer));
  }

  SetButtons(true);
  SetShown(Claim3More.Get(), false);
  SetShown(LoseIt.Get(), false);
  if (LoseIt) {
    LoseIt->onClick.Clear();
    LoseIt->onClick.Add([this] { OnLoseIt(); });
  }
  if (Claim3More) {
    Claim3More->onClick.Clear();
    Claim3More->onClick.Add([this] { OnClaim3More(); });
  }
  for (auto& key : keyList_)
    if (key) key->SetKey(true, KeyUIController::NoAnimation);

  UiController::Show();
  if (auto* confetti = UiLocator::GetUi<ConfettiUiController>()) confetti->Play();
  Audio::Play(AudioType::Confetti);
  Audio::Play(AudioType::Rewarded);
}

void ChestUnlockController::OnChestOpen(ChestGridPart& chest) {
  // Taps on an opened chest or without a key left change nothing, so the counter can't go below 0.
  if (chest.IsOpened() || keyUiCounter_ <= 0) return;
  Audio::Play(AudioType::Button);
  ++openedChestCount_;
  chest.SetButtonInteractable(false);

  --keyUiCounter_;
  // The counter has just dropped, so it is the index of the key to put out: the first opening goes
  // from 3 to 2 and clears key 2, and the third clears key 0.
  if (keyUiCounter_ < static_cast<int>(keyList_.size()) && keyList_[keyUiCounter_])
    keyList_[keyUiCounter_]->SetKey(false, 0.3f);

  // The count already includes this chest, so a value of 1 means the first opening, and -1 never
  // matches.
  const bool isBestItem = openedChestCount_ == skinRemoteIndex_ && rewardedShopItemId_ != ItemId::EMPTY;
  // If the best item can't be found, the chest still pays gems.
  if (!isBestItem || !OpenBestItem(chest)) OpenGems(chest);

  // Tested before the round check because 9 is a multiple of 3 too; the other order would offer
  // more keys with no chest left. OutOfKeys thus runs after openings 3 and 6.
  if (openedChestCount_ >= ChestCount) {
    engine::Tweens::DelayedCall(1, [this] {
      // The action is taken out of success before it runs, so it can't run twice.
      if (Action next = std::exchange(success, nullptr)) next();
      Hide();
      if (Glow) Glow->FinishRotate();
    }).SetTarget(*this);
  } else if (openedChestCount_ % KeysPerRound == 0) {
    OutOfKeys();
  }
}

bool ChestUnlockController::OpenBestItem(ChestGridPart& chest) {
  ItemSerializable* item = FindItem(rewardedShopItemId_);
  if (!item) return false;
  item->UnlockAndSelectItem(true, -1);
  // The chest opens at once with an empty picture, since the item's sprite arrives only when its
  // load ends.
  chest.SetSpecial(nullptr);
  LoadSprite(*item, chest.SpecialImage);
  Audio::Play(AudioType::CollectItem);
  bestOfferCollected_ = true;
  if (chestTransaction_) chestTransaction_->ContentId = engine::EnumName(rewardedShopItemId_);
  return true;
}

void ChestUnlockController::OpenGems(ChestGridPart& chest) {
  int amount = 0;
  if (!gemAmounts_.empty()) {
    amount = gemAmounts_.front();
    // The used amount moves to the back, so a list shorter than the openings starts over: with 10,
    // 20 and 30, the fourth gem chest pays 10 again.
    std::rotate(gemAmounts_.begin(), gemAmounts_.begin() + 1, gemAmounts_.end());
  }
  chest.SetGemData(amount);
  ResourceAnimationController* burst = ResourceAnimationController::Instance.Get();
  // The gems are granted whether or not there is a burst to play; its duration is passed along, or
  // 0 without one.
  GemManager::AddGem(amount, burst ? burst->GetResourceAnimDuration() : 0);
  if (burst) burst->Play(ResourceTypes::Gem, chest.transform(), 10, true);
  if (chestTransaction_) chestTransaction_->TransactionAmount += amount;
  Audio::Play(AudioType::CollectGem);
}

void ChestUnlockController::OutOfKeys() {
  SetChestsInteractable(false);
  if (Claim3More) {
    engine::Transform& claim = *Claim3More->transform();
    Claim3More->gameObject()->SetActive(true);
    claim.SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(claim, 1.0f, 1.0f).SetEase(engine::Ease::OutBack);
  }
  isLoseItAvailable_ = true;
  // The extra second covers Claim3More's one-second growth, so with the default delay LoseIt
  // appears 3 seconds after the keys run out.
  loseItReveal_ = engine::Tweens::DelayedCall(loseItDelay + 1, [this] {
    if (!isLoseItAvailable_) return;
    SetShown(LoseIt.Get(), true);
    SetButtons(true);
  }).SetTarget(*this);
}

void ChestUnlockController::SetChestsInteractable(bool unopenedOnly) {
  for (auto& chest : chestList_)
    if (chest) chest->SetButtonInteractable(unopenedOnly && !chest->IsOpened());
}

void ChestUnlockController::SetButtons(bool interactable) {
  if (Claim3More) Claim3More->SetInteractable(interactable);
  if (LoseIt) LoseIt->SetInteractable(interactable);
}

void ChestUnlockController::OnClaim3More() {
  Audio::Play(AudioType::Button);
  // The ad's callbacks may come after this screen is gone, so they hold a Ref and test it before
  // touching the room.
  engine::Ref<ChestUnlockController> self = this;
  auto retry = [self] {
    if (ChestUnlockController* room = self.Get()) room->SetButtons(true);
  };
  const bool requested = Ads::ShowRewarded(
      RewardType::Chest3MoreKeys,
      [self] {
        if (ChestUnlockController* room = self.Get()) room->SetButtons(false);
      },
      retry, retry, retry,
      [self] {
        ChestUnlockController* room = self.Get();
        if (!room) return;
        // The reward starts a new round: the counter and key icons are full again and only the
        // unopened chests take taps.
        room->keyUiCounter_ = KeysPerRound;
        for (auto& key : room->keyList_)
          if (key) key->SetKey(true, KeyUIController::NoAnimation);
        room->SetChestsInteractable(true);
        SetShown(room->Claim3More.Get(), false);
        SetShown(room->LoseIt.Get(), false);
        room->isLoseItAvailable_ = false;
        // Without this, a LoseIt reveal still waiting would stay scheduled into the new round.
        room->loseItReveal_.Kill();
      },
      keyAdParams_);
  // A refused request gives the buttons back here.
  if (!requested) retry();
}

void ChestUnlockController::OnLoseIt() {
  Audio::Play(AudioType::Button);
  // Hide comes first, so the item callback and the gem report are done before success and
  // onReject_ lead elsewhere.
  Hide();
  if (Glow) Glow->FinishRotate();
  if (Action next = std::exchange(success, nullptr)) next();
  if (Action reject = std::exchange(onReject_, nullptr)) reject();
}

void ChestUnlockController::Hide() {
  // Just one of the two callbacks is chosen, by whether the best item was opened. Both members are
  // empty before it runs, so a second Hide reports nothing.
  Action report = bestOfferCollected_ ? std::exchange(onCollectBestItem_, nullptr)
                                      : std::exchange(onPassBestItem_, nullptr);
  onCollectBestItem_ = onPassBestItem_ = nullptr;
  if (report) report();
  // The transaction lives from Show to the first Hide; the reset keeps later calls from sending it
  // again.
  if (chestTransaction_) {
    chestTransaction_->SetTotalAmount(GemManager::GetGemCount());
    TransactionEventUtility::Event(*chestTransaction_);
    chestTransaction_.reset();
  }
  UiController::Hide();
}

}  // namespace pruxa
