#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Height is the whole length, caps included; below twice the radius the capsule is a sphere.
class CapsuleCollider : public Collider {
  ENGINE_TYPE(CapsuleCollider)
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }  // 0 x, 1 y, 2 z
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btConvexShape> MakeShape(Vector3 lossyScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
