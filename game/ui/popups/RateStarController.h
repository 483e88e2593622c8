#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/popups/RateButton.h"

namespace pruxa {

// The row of five stars: each child's button sets the rating to its position; while enabled the row lights
// or puts out the stars between the old and the new rating, one after another.
class RateStarController : public engine::Component {
  ENGINE_TYPE(RateStarController)
 public:
  static constexpr int kStars = 5;
  static constexpr float kStagger = 0.1f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The listener of RateManager.OnRateChanged: RateManager.Rate still holds the old rating.
  void UpdateRate(int rate);
  void PlayStarActivateRange(int startIndex, int endIndex);
  void PlayStarDeactivateRange(int startIndex, int endIndex);

  engine::Ref<engine::Transform> StarParent;
  std::vector<engine::Ref<RateButton>> RateButtons;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
