/*
 * Four-float value type whose arithmetic, length and interpolation functions treat w like the
 * other three components. Nothing here divides by w, so turning a homogeneous point back into a 3D
 * one is left to the caller. Normalising and equality use the same tolerances as the smaller
 * vector types. Constructors from Vector2 and Vector3 are explicit, so the choice of w stays
 * visible where a vector is widened.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// 4D vector: shader parameters and homogeneous points.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  // Omitted trailing components become 0: Vector4(1, 2) is (1, 2, 0, 0).
  constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
  // w = 0 (a direction); pass w explicitly for a point.
  explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
  // z and w keep their member defaults of 0.
  explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
  constexpr Vector3 Xyz() const { return {x, y, z}; }

  // The reference allows writing by index, 0 to 3 in x, y, z, w order; other values throw.
  float& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Vector4 index");
    }
  }
  // Shares the lookup above through a const_cast and only reads.
  float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // w counts towards the length, so (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8). At a
  // length of 1e-5 or less the result is zero, which avoids dividing by almost nothing.
  Vector4 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }
  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
  // Approximate: the squared distance over all four components must be below 1e-10. This is not
  // transitive, so == does not suit keys or grouping.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
  friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Also extrapolates when t lies outside 0 to 1; Lerp limits t before calling it.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // Taken per component, so the result can mix both inputs: (1, 5, 0, 0) and (3, 2, 0, 0) give (1,
  // 2, 0, 0).
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
};

}  // namespace engine
