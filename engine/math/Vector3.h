/*
 * Three-float value type behind positions, directions and scales, with the products, projections
 * and angles used in 3D code. Length functions rest on SqrMagnitude, and the normalising, clamping
 * and stepping functions take a square root only when they need a real length. Near-zero input is
 * handled per function: normalising gives zero, projecting onto a zero normal gives zero, and
 * angles give 0. The end of the header also supplies the Vector2 constructor that Vector2.h leaves
 * undefined, as both types are complete there.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// 3D vector in the engine's space: left-handed, Y up, Z forward, metres.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // z defaults to 0, so Vector3(1, 2) lies in the XY plane.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // z = 0.
  explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
  // Larger than every finite vector per component, which makes it a neutral start for a running
  // Min; NegativeInfinity serves Max the same way.
  static constexpr Vector3 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector3 NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  // Returns a reference for writing by axis number, 0 to 2; anything else throws.
  float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("Invalid Vector3 index");
  }
  // Reuses the mutable lookup through a const_cast; nothing is written.
  float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero for vectors too short to give a direction.
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  // Approximate: squared distance below 1e-10.
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
  // True for any NaN component, because the distance test in == then fails.
  friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, with length equal to the area they span; zero for parallel
  // vectors. Order matters, as swapping the arguments negates the result: Cross(Right, Up) is
  // Forward, Cross(Up, Right) is Back.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Normalize(Vector3 v) { return v.Normalized(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // t is used as given, so values below 0 or above 1 continue past the end points.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Returns the target itself once it is within reach, so repeated steps end exactly on it. From
  // the origin to (0, 3, 4) with 2, the result is (0, 1.2, 1.6).
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 to = target - current;
    const float sqr = to.SqrMagnitude();
    // Equal points must return here, or the division below would be by zero. Negative distances
    // skip the reach test, since their square is positive, and step away from the target.
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + to / std::sqrt(sqr) * maxDistance;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    // Compares squares, so vectors already short enough come back unchanged without a square root.
    if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
    return v;
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Zero onto a (nearly) zero normal.
  static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means the normal need not be a unit vector: (3, 4, 0) onto
    // (2, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
  }
  // Removes the part of v along the normal, which may have any non-zero length: (3, 4, 0) with
  // normal (2, 0, 0) leaves (0, 4, 0). A nearly zero normal defines no plane, so v is returned
  // whole.
  static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    const float sqr = Dot(planeNormal, planeNormal);
    if (sqr < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqr);
  }
  // Unsigned degrees; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    // The cast comes before the product, so two very long or very short vectors do not overflow or
    // underflow a float.
    const double denom = std::sqrt(static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude());
    if (denom < 1e-15) return 0.0f;
    // Keeps a rounded cosine inside the domain of acos, which gives NaN beyond it.
    const float d = Mathf::Clamp(static_cast<float>(Dot(from, to) / denom), -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
  }
  // Angle, negative when Cross(from, to) points against axis.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Right to Up is +90 about Forward and -90 about Back. A zero dot product counts as positive,
    // so opposite vectors give 180 rather than 0.
    return Angle(from, to) * (Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f);
  }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Expects a unit normal; another length scales the correction wrongly. (1, -1, 0) against Up
  // becomes (1, 1, 0).
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
  }
};

// constexpr makes this implicitly inline, so the header can be included from several source files.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace engine
