#pragma once
#include <cstdint>

#include "engine/core/SubtractiveRandom.h"
#include "engine/math/Vector2.h"

namespace engine {

// The game's shared random stream: one SubtractiveRandom, seeded from the clock on first use unless
// InitState seeds it. Statics::ResetAll drops it, so the next use reseeds from the (test's) clock.
class Random {
 public:
  static void InitState(int32_t seed);
  // [min, maxExclusive); min when maxExclusive <= min.
  static int Range(int min, int maxExclusive);
  // a + (b - a) * Value().
  static float Range(float a, float b);
  static float Value();  // [0, 1]
  // Radius sqrt(Value()), then angle 2*pi*Value().
  static Vector2 InsideUnitCircle();
  static SubtractiveRandom& Generator();
};

}  // namespace engine
