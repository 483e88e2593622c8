#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace pruxa {

// The challenge screen's sprites by name, from the shipped sprites. While a sprite is not drawn yet the image
// keeps the plain colour that stands for it.
struct ChallengeSprites {
  static engine::Sprite* Get(std::string_view name);
  // The named sprite untinted, or no sprite and `fallback`.
  static void Apply(engine::Image& image, std::string_view name, engine::Color fallback);
};

}  // namespace pruxa
