/*
 * Checks and stores the capsule's dimensions and turns them into a Bullet capsule along the chosen
 * axis. Accepted changes go through ShapeChanged; refused ones keep the old value.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  if (!CheckSize("SetRadius", radius)) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (!CheckSize("SetHeight", height)) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Error("CapsuleCollider.SetDirection: axis " + std::to_string(axis) + " is not 0, 1 or 2",
               gameObject() ? gameObject()->Name() : "");
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

std::unique_ptr<btConvexShape> CapsuleCollider::MakeShape(Vector3 s) const {
  const float a[3] = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
  const float along = a[direction_];
  // The remainder picks the two other axes; the larger scale wins because a capsule's
  // cross-section stays round.
  const float across = std::max(a[(direction_ + 1) % 3], a[(direction_ + 2) % 3]);
  const float r = std::max(kMargin, radius_ * across);
  // Bullet's height excludes the caps. With radius 0.5, height 2, direction 1 and scale (1, 2, 3),
  // r is 1.5 and the cylinder 4 - 3 = 1.
  const float cylinder = std::max(0.0f, height_ * along - 2 * r);
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
