#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::White();
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

// Values are the authored integers.
enum class GradientMode : int {
  Blend = 0,  // linear between neighbouring keys
  Fixed = 1,  // each key's value holds from the previous key up to and including its own time
};

// Colour over t in [0, 1]: RGB from the colour keys, alpha from the alpha keys. Keys must be in time order
// (SetKeys sorts them). Without keys a channel set reads white / opaque.
struct Gradient {
  std::vector<GradientColorKey> colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
  std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
  GradientMode mode = GradientMode::Blend;

  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  Color Evaluate(float time) const;
};

}  // namespace engine
