#include "engine/window/RadialFill.h"

#include <cmath>
#include <numbers>

#include "engine/math/Vector2.h"

namespace engine {

namespace {

struct Sweep {
  float px, py;  // the pivot
  float sx, sy;  // the direction the fill starts from
  float range;   // radians at amount 1
};

Sweep SweepOf(FillMethod method, int origin, bool clockwise) {
  constexpr float pi = std::numbers::pi_v<float>;
  origin &= 3;
  // Turning the inward direction a quarter left gives where a clockwise sweep starts, a quarter right the other.
  auto side = [&](float ix, float iy) { return clockwise ? Vector2(-iy, ix) : Vector2(iy, -ix); };
  switch (method) {
    case FillMethod::Radial90: {
      static const float corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      const float cx = corners[origin][0], cy = corners[origin][1];
      const float ix = 0.5f - cx, iy = 0.5f - cy;  // the diagonal into the square
      const float s = std::sqrt(0.5f);
      const float rx = (ix - iy) * s, ry = (ix + iy) * s;    // diagonal turned 45° left
      const float lx = (ix + iy) * s, ly = (-ix + iy) * s;   // and 45° right
      return clockwise ? Sweep{cx, cy, rx, ry, pi / 2} : Sweep{cx, cy, lx, ly, pi / 2};
    }
    case FillMethod::Radial180: {
      static const float edges[4][4] = {{0.5f, 0, 0, 1}, {0, 0.5f, 1, 0}, {0.5f, 1, 0, -1}, {1, 0.5f, -1, 0}};
      const float* e = edges[origin];
      const Vector2 s = side(e[2], e[3]);
      return {e[0], e[1], s.x, s.y, pi};
    }
    default: {
      static const float dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
      return {0.5f, 0.5f, dirs[origin][0], dirs[origin][1], 2 * pi};
    }
  }
}

bool Inside(const Sweep& s, float limit, bool clockwise, float u, float v) {
  const float dx = u - s.px, dy = v - s.py;
  if (dx == 0 && dy == 0) return limit > 0;
  const float cross = s.sx * dy - s.sy * dx, dot = s.sx * dx + s.sy * dy;
  float angle = std::atan2(clockwise ? -cross : cross, dot);
  if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
  return angle <= limit;
}

}  // namespace

bool RadialFill::Covers(FillMethod method, float amount, int origin, bool clockwise, float u, float v) {
  if (!(amount > 0)) return false;
  if (amount >= 1) return true;
  const Sweep s = SweepOf(method, origin, clockwise);
  return Inside(s, amount * s.range, clockwise, u, v);
}

void RadialFill::Cut(std::vector<Color32>& pixels, int width, int height, FillMethod method, float amount, int origin,
                     bool clockwise) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  if (amount >= 1) return;
  const Sweep s = SweepOf(method, origin, clockwise);
  const float limit = (amount > 0 ? amount : 0) * s.range;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int covered = 0;  // four samples soften the cut edge
      for (int k = 0; k < 4; ++k) {
        const float u = (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(k & 1)) / w;
        const float v = (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(k >> 1)) / h;
        covered += amount > 0 && Inside(s, limit, clockwise, u, v) ? 1 : 0;
      }
      Color32& c = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      c.a = static_cast<uint8_t>(c.a * covered / 4);
    }
}

}  // namespace engine
