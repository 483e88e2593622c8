#include "engine/window/RadialFill.h"

#include <algorithm>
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

std::vector<Vector2> RadialFill::Fan(FillMethod method, float amount, int origin, bool clockwise) {
  if (!(amount > 0)) return {};
  const Sweep s = SweepOf(method, origin, clockwise);
  const float limit = std::min(amount, 1.0f) * s.range;
  // The direction a quarter turn on from the start, in the sweep's sense.
  const float qx = clockwise ? s.sy : -s.sy, qy = clockwise ? -s.sx : s.sx;
  auto angleOf = [&](float u, float v) {
    const float dx = u - s.px, dy = v - s.py;
    const float cross = s.sx * dy - s.sy * dx, dot = s.sx * dx + s.sy * dy;
    float angle = std::atan2(clockwise ? -cross : cross, dot);
    if (angle < 0) angle += 2 * std::numbers::pi_v<float>;
    return angle;
  };
  // Where the ray from the pivot at `angle` leaves the square.
  auto exit = [&](float angle) {
    const float dx = s.sx * std::cos(angle) + qx * std::sin(angle), dy = s.sy * std::cos(angle) + qy * std::sin(angle);
    float t = 2;  // the square's diagonal is shorter
    if (dx > 1e-6f) t = std::min(t, (1 - s.px) / dx);
    if (dx < -1e-6f) t = std::min(t, -s.px / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - s.py) / dy);
    if (dy < -1e-6f) t = std::min(t, -s.py / dy);
    return Vector2(std::clamp(s.px + dx * t, 0.0f, 1.0f), std::clamp(s.py + dy * t, 0.0f, 1.0f));
  };
  // Between the start, the corners the sweep passes and its end, the edge is straight: one triangle each.
  std::vector<float> angles{0};
  for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
    if (corner.x == s.px && corner.y == s.py) continue;  // the pivot itself
    const float a = angleOf(corner.x, corner.y);
    if (a > 1e-5f && a < limit - 1e-5f) angles.push_back(a);
  }
  angles.push_back(limit);
  std::sort(angles.begin(), angles.end());
  std::vector<Vector2> fan{Vector2(s.px, s.py)};
  for (float a : angles) fan.push_back(exit(a));
  return fan;
}

}  // namespace engine
