/*
 * Arms heel and pet offers during a level and plays them as a chain after it. Pickups set the
 * flags, a new or failed level clears them, and a completed or skipped one rotates the heel queue
 * in dataStore. ShowOffer hides the environment and starts the chain; the pet and heel screens
 * call back into OnOfferClosed, which picks the next step and finally runs showChest and brings
 * the environment back.
 */
#include "game/economy/InGameRewardManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/SceneSingleton.h"
#include "game/core/VurnGameManager.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/PetOfferUiController.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

void InGameRewardManager::Awake() { ClaimInstance(this, Instance); }

void InGameRewardManager::OnEnable() {
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &InGameRewardManager::ResetItemCollected);
  subscriptions_.Add(VurnGameManager::OnLevelFail, this, &InGameRewardManager::ResetItemCollected);
  subscriptions_.Add(VurnGameManager::OnLevelComplete, this, &InGameRewardManager::PassItem);
  subscriptions_.Add(GameManager::OnLevelSkipped, this, &InGameRewardManager::PassItem);
}

void InGameRewardManager::OnDisable() {
  subscriptions_.Clear();
}

void InGameRewardManager::Initialize() {
  dataStore.Initialize();
}

ItemId InGameRewardManager::GetInGameRewardId() {
  if (!dataStore.Initialized()) Initialize();
  return dataStore.GetInGameRewardId();
}

bool InGameRewardManager::IsLevelInGameRewarded(int level) {
  if (!dataStore.Initialized()) Initialize();
  // The period test counts from 1, so index 4 is tested as 5. LoopLevelCount is read only after
  // the store is initialized.
  return level != 0 && OfferOrderStore::IsOnPeriod(level + 1, dataStore.LoopLevelCount) &&
         GetInGameRewardId() != ItemId::EMPTY;
}

void InGameRewardManager::PassItem() {
  // Clearing this flag below makes a second call for the same level do nothing, so the queue moves
  // once.
  if (!isHeelOfferActive) return;
  if (!dataStore.Initialized()) Initialize();
  dataStore.PassItem();
  isHeelOfferActive = false;
}

void InGameRewardManager::SetCurrentEnvironment(bool state) {
  MapManager* map = MapManager::Instance.Get();
  if (engine::Transform* environment = map ? map->CurrentEnvironment() : nullptr)
    environment->gameObject()->SetActive(state);
}

void InGameRewardManager::OnItemCollected(ItemId itemId) {
  UserActiveGameState outfit;
  outfit.itemInfoList.push_back({ItemType::HEELS, itemId});
  // The stack re-dresses piece by piece, so the reward is seen climbing her heels.
  if (CharacterManager* characters = CharacterManager::Instance.Get()) characters->UpdateExtension(outfit, false);
  if (MapManager* map = MapManager::Instance.Get()) map->UpdateMap(outfit, false);
  currentHeel_ = itemId;
  shouldOfferHeel_ = true;
}

void InGameRewardManager::ResetItemCollected() {
  // isHeelOfferActive is left alone, and the queue does not rotate on a failed level.
  shouldOfferPet_ = false;
  shouldOfferHeel_ = false;
}

// Call it only while ShouldShowOffer holds: with neither flag set it goes on to the heel step with
// whatever currentHeel_ holds.
void InGameRewardManager::ShowOffer(const std::function<void()>& showChest) {
  // The offer stage stands where the level is; the level comes back when the chain ends.
  SetCurrentEnvironment(false);
  // showChest is copied, because the screen may call back after this method has returned.
  const auto next = [this, showChest] { OnOfferClosed(showChest); };
  if (!std::exchange(shouldOfferPet_, false)) return ShowHeelOffer(showChest);
  InventoryManager* inventory = InventoryManager::Instance.Get();
  const ItemSerializable* pet = inventory ? inventory->GetItem(currentPet_) : nullptr;
  if (!pet) {
    engine::Log::Error(engine::Format("Pet offer skipped: pet {0} is not in the inventory", engine::EnumName(currentPet_)));
    return next();
  }
  // A watched video never pays a price in gems.
  if (!pet->GetCost().IsCostType(CostType::AD) && !pet->GetCost().IsCostType(CostType::OTHERWITHAD)) {
    engine::Log::Error(engine::Format("Pet offer skipped: pet {0} is not priced in videos", engine::EnumName(currentPet_)));
    return next();
  }
  PetOfferUiController* screen = UiLocator::GetUi<PetOfferUiController>();
  if (!screen) return next();  // the locator has logged it
  screen->Show(currentPet_, next);
}

void InGameRewardManager::ShowHeelOffer(const std::function<void()>& showChest) {
  const auto next = [this, showChest] { OnOfferClosed(showChest); };
  // Cleared before any exit: OnOfferClosed returns here while it is set, so a missing item would
  // otherwise loop without end.
  shouldOfferHeel_ = false;
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory || !inventory->GetItem(currentHeel_)) {
    engine::Log::Error(engine::Format("Heel offer skipped: item {0} is not in the inventory", engine::EnumName(currentHeel_)));
    return next();
  }
  CollectableOfferUiController* screen = UiLocator::GetUi<CollectableOfferUiController>();
  if (!screen) return next();
  screen->Show(currentHeel_, next, false);
}

void InGameRewardManager::OnOfferClosed(const std::function<void()>& showChest) {
  // With both offers pending, closing the pet screen leads here with the flag set and opens the
  // heel; closing that leads here again with it cleared.
  if (shouldOfferHeel_) return ShowHeelOffer(showChest);
  const auto end = [showChest] {
    if (showChest) showChest();
    SetCurrentEnvironment(true);
  };
  CollectableOfferManager* jewels = CollectableOfferManager::Instance.Get();
  // The jewel offer is given the ending, so it must not run here as well.
  if (jewels && jewels->shouldOfferJewel) return jewels->ShowJewelOffer(end);
  end();
}

}  // namespace pruxa
