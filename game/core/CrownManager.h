#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SavedWallet.h"

namespace pruxa {

// The crown wallet (model progression).
class CrownManager : public engine::Component {
  ENGINE_TYPE(CrownManager)
 public:
  static constexpr const char* CrownPrefName = "Crown";
  static inline engine::Ref<CrownManager> Instance;
  static inline engine::StaticEvent<int> OnCrownChanged;

  void Awake() override;
  void AddCrown(int amount, float completeDelay) { crowns_.Add(amount, completeDelay); }
  void SpendCrown(int count) { crowns_.Add(-count, 0); }
  // Saves the count and announces it after `completeDelay` seconds of real time.
  void SetCrownAmount(float completeDelay) { crowns_.Save(completeDelay); }
  int GetCrownCount() const { return crowns_.Count(); }

 private:
  SavedWallet crowns_{CrownPrefName, OnCrownChanged};
};

}  // namespace pruxa
