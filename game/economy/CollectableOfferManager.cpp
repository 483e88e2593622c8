/*
 * Carries a jewel offer through a level. The pickup marks itself active, collecting it dresses the
 * character and arms the offer, and ShowJewelOffer later opens the screen. Two flags stay apart:
 * isJewelOfferActive_ means the pickup was in play and lets PassItem move the queue on, while
 * shouldOfferJewel means it was collected. The queue is loaded on first use by the methods that
 * need it.
 */
#include "game/economy/CollectableOfferManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnGameManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/ui/offers/JewelOfferUIController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void CollectableOfferManager::Awake() { ClaimInstance(this, Instance); }

void CollectableOfferManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &CollectableOfferManager::ResetItemCollected);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &CollectableOfferManager::ResetItemCollected);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &CollectableOfferManager::PassItem);
  subscriptions_.Add(GameManager::OnLevelSkipped, this, &CollectableOfferManager::PassItem);
}

void CollectableOfferManager::OnDisable() {
  subscriptions_.Clear();
}

void CollectableOfferManager::Initialize() {
  dataStore.Initialize();
}

ItemId CollectableOfferManager::GetJewelRewardId() {
  if (!dataStore.Initialized()) Initialize();
  return dataStore.GetJewelItemId();
}

bool CollectableOfferManager::IsLevelJewelRewarded(int level) {
  if (!dataStore.Initialized()) Initialize();
  // Index 4 is tested as level 5. The jewel is looked up only when the level is on the period, and
  // EMPTY makes the answer false.
  return OfferOrderStore::IsOnPeriod(level + 1, dataStore.LoopLevelCount) && GetJewelRewardId() != ItemId::EMPTY;
}

void CollectableOfferManager::PassItem() {
  if (!isJewelOfferActive_) return;
  if (!dataStore.Initialized()) Initialize();
  dataStore.PassItem();
  // Clearing the flag lets one pickup move the queue only once, even if a second level event
  // follows.
  isJewelOfferActive_ = false;
}

void CollectableOfferManager::OnJewelCollected(ItemId itemId) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  const ItemSerializable* item = inventory ? inventory->GetItem(itemId) : nullptr;
  // An unknown item changes no outfit but still arms the offer; ShowJewelOffer checks the
  // inventory again.
  if (item) {
    UserActiveGameState outfit;
    outfit.itemInfoList.push_back({item->GetItemType(), itemId});
    if (CharacterManager* characters = CharacterManager::Instance.Get()) characters->UpdateExtension(outfit, false);
  }
  currentJewel = itemId;
  shouldOfferJewel = true;
}

void CollectableOfferManager::ResetItemCollected() {
  shouldOfferJewel = false;
}

void CollectableOfferManager::ShowJewelOffer(const std::function<void()>& showChest) {
  // Captures showChest by value, because the parameter is a reference that may be gone if the
  // screen runs this after the call returns.
  const auto next = [showChest] {
    if (showChest) showChest();
  };
  shouldOfferJewel = false;
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory || !inventory->GetItem(currentJewel)) {
    engine::Log::Error(engine::Format("Jewel offer skipped: item {0} is not in the inventory", engine::EnumName(currentJewel)));
    // Early exits run next as well, so the chest step follows even when no offer is shown.
    return next();
  }
  JewelOfferUIController* screen = UiLocator::GetUi<JewelOfferUIController>();
  if (!screen) return next();
  screen->Show(currentJewel, next, false);
}

}  // namespace pruxa
