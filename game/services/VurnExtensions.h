#pragma once

namespace pruxa {

struct VurnExtensions {
  // To the nearest hundredth, an exact half to the even hundredth (0.125 -> 0.12, 0.375 -> 0.38).
  static float RoundToHundredths(float value);
};

}  // namespace pruxa
