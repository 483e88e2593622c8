#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 matrix over glm::mat4 (column-major storage). Points are column vectors: M * p, so TRS applies scale,
// then rotation, then translation.
class Matrix4x4 {
 public:
  // Zero matrix; use Identity() for the neutral transform.
  constexpr Matrix4x4() : m_(0.0f) {}
  explicit constexpr Matrix4x4(const glm::mat4& m) : m_(m) {}
  Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

  static Matrix4x4 Identity() { return Matrix4x4(glm::mat4(1.0f)); }
  static Matrix4x4 Zero() { return Matrix4x4(); }
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // Projection for a left-handed view space looking down +z (no flip between camera space and view space),
  // into OpenGL clip space (depth -1..1). fovDeg is the vertical field of view.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // Row, column.
  float& operator()(int row, int column) { return m_[column][row]; }
  float operator()(int row, int column) const { return m_[column][row]; }
  Vector4 GetColumn(int i) const;
  Vector4 GetRow(int i) const;
  void SetColumn(int i, Vector4 v);
  void SetRow(int i, Vector4 v);

  float Determinant() const;
  // The zero matrix when singular (rather than infinities).
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  bool IsIdentity() const { return m_ == glm::mat4(1.0f); }

  // Full projective transform, divided by w.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform: the bottom row is taken as (0, 0, 0, 1).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4(a.m_ * b.m_); }
  friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m_ == b.m_; }
  friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

  const glm::mat4& Glm() const { return m_; }

 private:
  glm::mat4 m_;
};

}  // namespace engine
