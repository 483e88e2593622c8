/*
 * Validates the box size and builds the matching Bullet shape. A refused size leaves the old one
 * in place, because all three sides are checked before storing.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
  if (!CheckSize("SetSize", size.x) || !CheckSize("SetSize", size.y) || !CheckSize("SetSize", size.z)) return;
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Vector3 s) const {
  // Bullet takes half extents: size 2 at scale -3 gives 3. The floor keeps a side scaled to zero
  // from collapsing.
  auto half = [](float size, float scale) { return std::max(kMargin, std::abs(size * scale) * 0.5f); };
  auto shape = std::make_unique<btBoxShape>(btVector3(half(size_.x, s.x), half(size_.y, s.y), half(size_.z, s.z)));
  shape->setMargin(kMargin);
  return shape;
}

}  // namespace engine
