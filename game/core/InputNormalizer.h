#pragma once
#include "engine/math/Vector2.h"

namespace pruxa {

// Ratios between a reference size and the device screen.
class InputNormalizer {
 public:
  static engine::Vector2 GetNormalizer(float width, float height);
  static float GetWithNormalizer(float w);
  static float GetHeightNormalizer(float h);
};

}  // namespace pruxa
