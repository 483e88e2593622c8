#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/PopupSchedule.h"

namespace pruxa {

// Decides at which level initializations the rate popup joins the popup queue, and records that the player
// has rated. Opens no store page.
class StoreReviewManager : public engine::Component {
  ENGINE_TYPE(StoreReviewManager)
 public:
  static constexpr const char* RATE_KEY = "STORE_RATED";
  static inline engine::Ref<StoreReviewManager> Instance;
  bool RatePopupEnabled = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetPopupLevels(std::string_view levelData) { schedule_.SetPopupLevels(levelData); }
  void SetFrequency(std::string_view freq) { schedule_.SetFrequency(freq); }
  void CheckDisplayRatePopup();
  bool UserHasRated() const;
  bool ShouldShowRatePopup() const;
  void SetUserRated();
  void ShowRateApp();
  const PopupSchedule& Schedule() const { return schedule_; }

 private:
  PopupSchedule schedule_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
