#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The program's SVG rasteriser (SDL2_image's, the same library that decodes PNGs).
// RGBA pixels of SVG text drawn to fit `width` x `height` pixels, top row first; empty, with both sizes 0,
// when the text is no drawable SVG (no size, no shapes, not XML).
std::vector<uint8_t> ReadSvgPixels(std::string_view svg, int width, int height, int* outWidth, int* outHeight);

}  // namespace engine
