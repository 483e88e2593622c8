#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// PNG bytes of an RGBA image given bottom row first (texture order); empty when the size does not match.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& bottomUpPixels);

}  // namespace engine
