#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace engine {

// Radial fills of images, cut per pixel. Points are in the image's unit square (0,0 bottom-left). Origins:
// 360 bottom, right, top, left; 180 the edge the pivot sits on: bottom, left, top, right; 90 the pivot corner:
// bottom-left, top-left, top-right, bottom-right.
struct RadialFill {
  static bool Covers(FillMethod method, float amount, int origin, bool clockwise, float u, float v);
  // `pixels` (bottom row first, width × height) with alpha scaled by the covered share of each pixel.
  static void Cut(std::vector<Color32>& pixels, int width, int height, FillMethod method, float amount, int origin,
                  bool clockwise);
};

}  // namespace engine
