/*
 * Two-float value type with the arithmetic, interpolation and angle functions planar code needs.
 * The static functions take their arguments by value and return a new result; only the compound
 * assignments, Normalize and the mutable index operator change a vector in place. Length-based
 * functions build on SqrMagnitude, which avoids the square root where comparing squares is enough.
 * The conversion from Vector3 is only declared here, so code that uses it must include Vector3.h.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

// Declared only, because Vector3.h includes this header and cannot be included back.
struct Vector3;

// 2D vector: UI positions and sizes (pixels, y up) and planar maths.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z. Defined in Vector3.h.
  explicit constexpr Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // Returns a reference so v[0] = 1 writes x; an index other than 0 or 1 throws.
  float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Invalid Vector2 index");
  }
  // Casts const away to share the lookup and range check above; the element is only read and
  // returned by value.
  float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero for vectors too short to give a direction.
  Vector2 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Component-wise, like Scale.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  // Approximate: squared distance below 1e-10.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
  // Negates the approximate test, so a vector with a NaN component is unequal even to itself.
  friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Steps along the straight line and never overshoots for a non-negative distance. From (0, 0) to
  // (3, 4) with 2, the squared gap 25 exceeds 4, so the result is (0.6, 0.8) * 2 = (1.2, 1.6). A
  // negative distance moves away from the target.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 to = target - current;
    const float sqr = to.SqrMagnitude();
    // The zero test prevents a division by zero below. The sign test is needed because squaring
    // would make a negative distance look like a positive one.
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + to / std::sqrt(sqr) * maxDistance;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Unsigned degrees; 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to) {
    // Widened to double before multiplying, since the product of two squared lengths can overflow
    // or underflow a float.
    const double denom = std::sqrt(static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude());
    if (denom < 1e-15) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    const float d = Mathf::Clamp(static_cast<float>(Dot(from, to) / denom), -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
  }
  // Positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, hence +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // The normal must have unit length. (1, -1) against (0, 1) has dot -1 and becomes (1, 1).
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
  }
  // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
};

}  // namespace engine
