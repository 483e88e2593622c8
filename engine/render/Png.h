#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// PNG bytes of an RGBA image given bottom row first (texture order); empty when the size does not match.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& bottomUpPixels);
// The RGBA pixels of PNG bytes, bottom row first (texture order); empty, with both sizes 0, when they do not decode.
std::vector<Color32> DecodePng(std::string_view bytes, int* width, int* height);
// Lets Resources::Load<Texture2D> and Load<Sprite> read <path>.png (a sprite covers its whole picture). Idempotent.
void RegisterPngFileTypes();

}  // namespace engine
