#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

// The first bone of a hair chain: during a level it keeps its starting world orientation, as if pulled down,
// and after the level it eases back into its pose.
class GravitySetter : public engine::Component {
  ENGINE_TYPE(GravitySetter)
 public:
  static constexpr float kEaseBack = 0.2f;

  engine::Ref<engine::Collider> LimitCollider;  // the head: a tip inside it is pushed back to the pose
  float LengthMultiplier = 0.15f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ActivateGravity();
  void DeActivateGravity();
  bool Active() const { return _active; }

 private:
  engine::Quaternion _initialRotationOffset, _initialLocalRotation;
  bool _isLimitColliderNull = true;
  bool _active = false;
  engine::Subscriptions subscriptions_;
  engine::Tween easeBack_;
};

}  // namespace pruxa
