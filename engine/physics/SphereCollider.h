/*
 * Adds a radius to Collider and supplies the matching Bullet sphere through MakeShape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_TYPE(SphereCollider)
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btConvexShape> MakeShape(Vector3 lossyScale) const override;

 private:
  // Unscaled; MakeShape applies the scale.
  float radius_ = 0.5f;
};

}  // namespace engine
