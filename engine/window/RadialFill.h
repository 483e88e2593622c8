#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace engine {

// Radial fills of images, cut per pixel. Points are in the image's unit square (0,0 bottom-left). Origins:
// 360 bottom, right, top, left; 180 the edge the pivot sits on: bottom, left, top, right; 90 the pivot corner:
// bottom-left, top-left, top-right, bottom-right.
struct RadialFill {
  static bool Covers(FillMethod method, float amount, int origin, bool clockwise, float u, float v);
  // The covered part of the unit square as a triangle fan: the pivot, then points on the square's edge in sweep
  // order (triangles pivot, p[i], p[i + 1]). Empty when nothing is covered.
  static std::vector<Vector2> Fan(FillMethod method, float amount, int origin, bool clockwise);
};

}  // namespace engine
