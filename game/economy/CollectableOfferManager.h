#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/offers/JewelOfferDataStore.h"
#include "game/shop/wardrobe/WardrobeRecords.h"

namespace pruxa {

// In-level jewel offers: which levels carry the jewel pickup, and the jewel offer screen after the level.
class CollectableOfferManager : public engine::Component {
  ENGINE_TYPE(CollectableOfferManager)
 public:
  static inline engine::Ref<CollectableOfferManager> Instance;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  JewelOfferDataStore dataStore;
  // The poses of the jewels the in-level pickup can offer.
  engine::ResRef<pruxa::JewelOfferMeshDataList> JewelOfferMeshDataList{WardrobePaths::kJewelOffers};
  // A jewel offer is pending after this level.
  bool shouldOfferJewel = false;
  // The collected jewel.
  ItemId currentJewel = ItemId::EMPTY;

  // Loads the jewel queue and merges it with the saved orders; done on first use otherwise.
  void Initialize();
  bool Initialized() const { return dataStore.Initialized(); }
  // `level` is the 0-based index.
  bool IsLevelJewelRewarded(int level);
  ItemId GetJewelRewardId();
  // Set by the jewel pickup when it shows itself in this level.
  void JewelOfferActive() { isJewelOfferActive_ = true; }
  bool IsJewelOfferActive() const { return isJewelOfferActive_; }
  // The jewel pickup was collected: the character wears the jewel at once, and the offer is armed.
  void OnJewelCollected(ItemId itemId);
  // The jewel offer with `currentJewel`, then `showChest`; a missing item or screen is skipped with an error.
  void ShowJewelOffer(const std::function<void()>& showChest);
  // The player took the jewel offer: it leaves the queue.
  void CollectItem(ItemId itemId) {
    if (!Initialized()) Initialize();
    dataStore.CollectItem(itemId);
  }
  // A completed or skipped level whose jewel offer was in play sends its head to the end of the queue.
  void PassItem();
  ItemId GetCurrentJewel() const { return currentJewel; }
  bool ShouldShowJewelOffer() const { return shouldOfferJewel; }
  // A failed or newly built level drops the pending offer screen.
  void ResetItemCollected();

 private:
  bool isJewelOfferActive_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
