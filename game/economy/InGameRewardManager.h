#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// In-level heel and pet offers. The reward list and its store come with the offers; until then no level carries one.
class InGameRewardManager : public engine::Component {
  ENGINE_TYPE(InGameRewardManager)
 public:
  static inline engine::Ref<InGameRewardManager> Instance;

  void Awake() override;
  bool isHeelOfferActive = false;

  void Initialize() { initialized_ = true; }
  bool Initialized() const { return initialized_; }
  bool IsLevelInGameRewarded(int level) const;
  bool ShouldShowOffer() const { return shouldOfferPet_ || isHeelOfferActive; }
  // The collectable pet touched in this level, offered after it.
  void OnPetCollected(ItemId itemId) {
    currentPet_ = itemId;
    shouldOfferPet_ = true;
  }
  ItemId CurrentPet() const { return currentPet_; }
  bool ShouldOfferPet() const { return shouldOfferPet_; }
  // The pet offer when one is due, then `onComplete` (the heel and jewel offer screens do not exist yet). A pet
  // that is missing, or not priced in videos, is skipped with an error so the chain always goes on.
  void ShowOffer(const std::function<void()>& onComplete);

 private:
  bool initialized_ = false;
  bool shouldOfferPet_ = false;
  ItemId currentPet_ = ItemId::DefaultPet;
};

}  // namespace pruxa
