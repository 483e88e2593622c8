#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/offers/InGameRewardedDataStore.h"

namespace pruxa {

// In-level heel and pet offers: which levels carry the shoes pickup, and the offer screens after the level.
class InGameRewardManager : public engine::Component {
  ENGINE_TYPE(InGameRewardManager)
 public:
  static inline engine::Ref<InGameRewardManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  InGameRewardedDataStore dataStore;
  // The shoes pickup showed itself in this level; cleared by the next rotation.
  bool isHeelOfferActive = false;

  // Loads the heel queue and merges it with the saved orders; done on first use otherwise.
  void Initialize();
  bool Initialized() const { return dataStore.Initialized(); }
  ItemId GetInGameRewardId();
  // `level` is the 0-based index; the first level never carries the offer.
  bool IsLevelInGameRewarded(int level);
  // Set by the shoes pickup when it shows itself.
  void HeelOfferActive() { isHeelOfferActive = true; }
  // The shoes pickup was collected: the character and the level's heels wear them, and the offer is armed.
  void OnItemCollected(ItemId itemId);
  // The collectable pet touched in this level, offered after it.
  void OnPetCollected(ItemId itemId) {
    currentPet_ = itemId;
    shouldOfferPet_ = true;
  }
  ItemId CurrentPet() const { return currentPet_; }
  ItemId CurrentHeel() const { return currentHeel_; }
  bool ShouldOfferPet() const { return shouldOfferPet_; }
  bool ShouldOfferHeel() const { return shouldOfferHeel_; }
  bool ShouldShowOffer() const { return shouldOfferPet_ || shouldOfferHeel_; }
  // The due offers in turn (pet, heel, jewel), then `showChest`. A step whose item or screen is missing is
  // skipped with an error so the chain always goes on.
  void ShowOffer(const std::function<void()>& showChest);
  // The player took the heel offer: it leaves the queue.
  void CollectItem(ItemId itemId) {
    if (!Initialized()) Initialize();
    dataStore.CollectItem(itemId);
  }
  // A completed or skipped level whose offer was in play sends its head to the end of the queue, before the
  // offer screens run, so a claimed item is then taken from the end.
  void PassItem();
  // A failed or newly built level drops the pending offer screens.
  void ResetItemCollected();
  // Shows or hides the level's environment behind the offer screens, when there is one.
  static void SetCurrentEnvironment(bool state);

 private:
  // The chain's shared ending: a pending heel, else the jewel, else `showChest`; the environment comes back.
  void ShowHeelOffer(const std::function<void()>& showChest);
  void OnOfferClosed(const std::function<void()>& showChest);

  bool shouldOfferPet_ = false;
  bool shouldOfferHeel_ = false;
  ItemId currentPet_ = ItemId::DefaultPet;
  ItemId currentHeel_ = ItemId::EMPTY;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
