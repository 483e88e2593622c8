/*
 * Turns a screen size into a canvas scale, either a fixed constant or a blend of the width and
 * height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace engine {

float CanvasScaler::Factor() const {
  return Factor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

float CanvasScaler::Factor(float w, float h) const {
  float f = 1.0f;
  if (mode_ == ScaleMode::ConstantPixelSize) {
    f = constant_;
  } else if (reference_.x > 0 && reference_.y > 0 && w > 0 && h > 0) {
    float m = std::clamp(std::isfinite(match_) ? match_ : 0.0f, 0.0f, 1.0f);
    // Blending in log space makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, not 1.25.
    float lw = std::log2(w / reference_.x), lh = std::log2(h / reference_.y);
    f = std::pow(2.0f, lw + (lh - lw) * m);
  }
  return std::isfinite(f) && f > 0 ? f : 1.0f;
}

}  // namespace engine
