/*
 * Builds a sphere's Bullet shape and handles changes to its radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  if (!CheckSize("SetRadius", radius)) return;
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(Vector3 s) const {
  // The largest absolute axis wins, as the sphere stays round: radius 0.5 at scale (1, -3, 2)
  // gives 1.5.
  const float scale = std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  return std::make_unique<btSphereShape>(std::max(kMargin, radius_ * scale));
}

}  // namespace engine
