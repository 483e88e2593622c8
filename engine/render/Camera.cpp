/*
 * Converts points between world space and pixels of the target or screen, builds the view and
 * projection matrices, and registers the camera with its world's render system while enabled. Both
 * conversions share the same field of view and aspect, so they undo each other for points with
 * nonzero depth.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
  // NaN keeps the former angle; other values are clamped, so 200 becomes 179.
  if (std::isnan(degrees)) return;
  fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f);
}

int Camera::PixelWidth() const { return target_ ? target_.Get()->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return target_ ? target_.Get()->Height() : Screen::Height(); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform* t = transform();
  const Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  // A point at depth 0 has no projection; keep it finite rather than dividing by zero.
  const float depth = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
  const float ndcX = local.x / (depth * tanHalf * Aspect());
  const float ndcY = local.y / (depth * tanHalf);
  // A point straight ahead has both ndc values 0 and lands at pixel 400 of an 800-wide target. The
  // third component is the unadjusted depth, negative behind the camera.
  return {(ndcX + 1.0f) * 0.5f * PixelWidth(), (ndcY + 1.0f) * 0.5f * PixelHeight(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  const float ndcX = screen.x / PixelWidth() * 2.0f - 1.0f;
  const float ndcY = screen.y / PixelHeight() * 2.0f - 1.0f;
  // screen.z is the depth along the view axis, not the distance to the point; at 0 the result is
  // the camera position.
  const Vector3 local(ndcX * screen.z * tanHalf * Aspect(), ndcY * screen.z * tanHalf, screen.z);
  const Transform* t = transform();
  return t->Position() + t->Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
  // One unit beyond the near plane is enough for the direction and does not depend on the far
  // distance.
  const Vector3 onFar = ScreenToWorldPoint({screen.x, screen.y, near_ + 1.0f});
  return Ray(onNear, onFar - onNear);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = transform();
  // Unit scale keeps the object's own scale out of the view matrix.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const { return Matrix4x4::Perspective(fieldOfView_, Aspect(), near_, far_); }

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* c : RenderSystem::Current().Cameras())
    if (c->IsActiveAndEnabled() && c->CompareTag("MainCamera") && (!best || c->Id() < best->Id())) best = c;
  return best;
}

void Camera::OnEnable() { world().System<RenderSystem>().Add(*this); }
void Camera::OnDisable() { world().System<RenderSystem>().Remove(*this); }

}  // namespace engine
