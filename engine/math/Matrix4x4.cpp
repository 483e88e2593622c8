/*
 * Builds, edits, inverts and applies 4x4 transforms through glm, converting the engine's vector
 * and quaternion types on the way in and out. glm indexes by column first, so a column is one
 * vector while a row is gathered across all four.
 */
#include "engine/math/Matrix4x4.h"

#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

glm::vec4 ToGlm(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
Vector4 FromGlm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

// Throws before a bad index reaches glm's own operator[], which does not throw.
void CheckIndex(int i) {
  if (i < 0 || i > 3) throw std::out_of_range("Invalid Matrix4x4 index");
}

}  // namespace

Matrix4x4::Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
    : m_(ToGlm(column0), ToGlm(column1), ToGlm(column2), ToGlm(column3)) {}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // The rightmost factor acts first. With no rotation, scale 2 and position (5, 0, 0), the point
  // (1, 0, 0) goes to x = 2, then x = 7.
  return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) { return Matrix4x4(glm::translate(glm::mat4(1.0f), {v.x, v.y, v.z})); }

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // glm::quat's constructor takes w first.
  return Matrix4x4(glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)));
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) { return Matrix4x4(glm::scale(glm::mat4(1.0f), {v.x, v.y, v.z})); }

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  // zNear lands at depth -1 and zFar at 1 after the divide by w, so the two must differ.
  return Matrix4x4(glm::perspectiveLH_NO(glm::radians(fovDeg), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return Matrix4x4(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Vector4 Matrix4x4::GetColumn(int i) const {
  CheckIndex(i);
  return FromGlm(m_[i]);
}

Vector4 Matrix4x4::GetRow(int i) const {
  CheckIndex(i);
  return {m_[0][i], m_[1][i], m_[2][i], m_[3][i]};
}

void Matrix4x4::SetColumn(int i, Vector4 v) {
  CheckIndex(i);
  m_[i] = ToGlm(v);
}

void Matrix4x4::SetRow(int i, Vector4 v) {
  CheckIndex(i);
  m_[0][i] = v.x;
  m_[1][i] = v.y;
  m_[2][i] = v.z;
  m_[3][i] = v.w;
}

float Matrix4x4::Determinant() const { return glm::determinant(m_); }

Matrix4x4 Matrix4x4::Inverse() const {
  // A determinant that underflows also counts as singular: a uniform scale of 1e-16 gives 1e-48,
  // which is 0 in float.
  if (Determinant() == 0.0f) return Zero();
  return Matrix4x4(glm::inverse(m_));
}

Matrix4x4 Matrix4x4::Transpose() const { return Matrix4x4(glm::transpose(m_)); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const glm::vec4 r = m_ * glm::vec4(p.x, p.y, p.z, 1.0f);
  // Affine matrices give w = 1. Under Perspective w is the view-space z, so a point at z = 0 has
  // no finite result.
  return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const glm::vec3 r = glm::mat3(m_) * glm::vec3(p.x, p.y, p.z) + glm::vec3(m_[3]);
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // Column 3 is left out, so translation has no effect on directions.
  const glm::vec3 r = glm::mat3(m_) * glm::vec3(v.x, v.y, v.z);
  return {r.x, r.y, r.z};
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) { return FromGlm(m.m_ * ToGlm(v)); }

}  // namespace engine
