#pragma once
#include "engine/core/Event.h"

namespace pruxa {

// The rate popup's current star rating (0 when nothing is chosen).
class RateManager {
 public:
  static constexpr int MinRate = 4;
  static inline int Rate = 0;
  static inline engine::StaticReset resetRate_{[] { Rate = 0; }};
  // Raised before Rate changes: listeners read the old rating in Rate and the new one as the argument.
  static inline engine::StaticEvent<int> OnRateChanged;

  static void UpdateRate(int rate);
};

}  // namespace pruxa
