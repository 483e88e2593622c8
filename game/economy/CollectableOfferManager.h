#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// In-level jewel offers. The jewel list comes with the offers; until then no level carries one.
class CollectableOfferManager : public engine::Component {
  ENGINE_TYPE(CollectableOfferManager)
 public:
  static inline engine::Ref<CollectableOfferManager> Instance;

  void Awake() override;
  bool shouldOfferJewel = false;
  ItemId currentJewel = ItemId::EMPTY;

  void Initialize() { initialized_ = true; }
  bool Initialized() const { return initialized_; }
  bool IsLevelJewelRewarded(int level) const;
  ItemId GetJewelRewardId() const { return ItemId::EMPTY; }
  // The jewel offer screen does not exist yet: the completion action runs at once.
  void ShowJewelOffer(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
  }

 private:
  bool initialized_ = false;
};

}  // namespace pruxa
