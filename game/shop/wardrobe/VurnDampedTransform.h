#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// A hair bone trailing its target bone's pose of the previous frame, never stretching past its limit.
class VurnDampedTransform : public engine::Component {
  ENGINE_TYPE(VurnDampedTransform)
 public:
  engine::Ref<engine::Transform> TargetTransform;
  float RotationAmount = 0.05f;  // share of the remaining turn closed per frame
  float PositionAmount = 0.05f;
  float PositionPercentLimit = 0.2f;  // how much farther than at the start the bone may stretch

  void Awake() override;
  void Update() override;

 private:
  engine::Vector3 _positionOffset;
  float _positionMagnitude = 0;
  engine::Quaternion _rotationOffset;
  // The target's pose of the previous frame; all zero before the first.
  engine::Vector3 _dampedPosition;
  engine::Quaternion _dampedRotation{0, 0, 0, 0};
};

}  // namespace pruxa
