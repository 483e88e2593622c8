#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The rate prompt's switch and bookkeeping; the popup itself comes with the popup queue.
class StoreReviewManager : public engine::Component {
  ENGINE_TYPE(StoreReviewManager)
 public:
  static inline engine::Ref<StoreReviewManager> Instance;
  bool RatePopupEnabled = false;

  void Awake() override;
  // Marks the app rated so the prompt is not scheduled again; opens no store page.
  void ShowRateApp();
  // The rate popup has no screen yet, so nothing is queued.
  void CheckDisplayRatePopup() {}
};

}  // namespace pruxa
