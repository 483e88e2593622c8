#include "game/services/VurnExtensions.h"

#include <cmath>

namespace pruxa {

// nearbyint rounds halves to even in the default rounding mode.
float VurnExtensions::RoundToHundredths(float value) {
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace pruxa
