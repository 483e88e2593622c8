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
  // The heel and pet offer screens do not exist yet: the completion action runs at once.
  void ShowOffer(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
  }

 private:
  bool initialized_ = false;
  bool shouldOfferPet_ = false;
};

}  // namespace pruxa
