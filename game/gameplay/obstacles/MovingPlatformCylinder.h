#pragma once
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

namespace pruxa {

ENGINE_ENUM(MovingRotation, int, Left = 0, Right = 1, HalfTour = 2);

// A cylinder or platform turning about its own y axis every physics step: one way, or swinging between 0 and
// HalfTourAngle (out at RotationSpeeds.x, back at RotationSpeeds.y; the first swing at degreePerSecond).
class MovingPlatformCylinder : public engine::Component {
  ENGINE_TYPE(MovingPlatformCylinder)
 public:
  engine::Ref<engine::Transform> CylinderTransform;
  engine::Ref<engine::Transform> ExtraRotateObject;  // optional, turned by the same amount
  MovingRotation rotationSide = MovingRotation::Left;
  float degreePerSecond = 25;
  float HalfTourAngle = 0;
  engine::Vector2 RotationSpeeds;

  void Start() override;
  void FixedUpdate() override;
  void SetRotationSide();
  void HandleHalfTour();

  float RotationValue() const { return rotationValue_; }
  float HalfTourCache() const { return halfTourCache_; }
  MovingRotation RotationSideCache() const { return rotationSideCache_; }
  // False once an unknown side was rejected: the cylinder stays still.
  bool CanTurn() const { return canTurn_; }

 protected:
  void Turn();
  void Reverse() { rotationValue_ = -rotationValue_; }

 private:
  float rotationValue_ = 1;
  float halfTourCache_ = 0;
  MovingRotation rotationSideCache_ = MovingRotation::Right;
  bool canTurn_ = true;
};

}  // namespace pruxa
